// What every game screen reads the same way: its parameters (integers from their text
// form, so numbers restored from a save work too), the game root, amounts in the
// player's unit words, labelled values, and the shell's toasts and sounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Json.h"

class ChiefData;

namespace screen {

// The running game: the save manager's, or the one a test put in its place.
ChiefData* Chief();
void UseChief(ChiefData* chief);

// The integer under key read from its text; `fallback` when absent or not a number.
int ArgInt(const JsonObject* param, std::string_view key, int fallback = 0);
std::int64_t ArgLong(const JsonObject* param, std::string_view key, std::int64_t fallback = 0);
// A boolean parameter; false when absent or not a boolean.
bool ArgBool(const JsonObject* param, std::string_view key);
bool HasInt(const JsonObject* param, std::string_view key);

// An amount in the unit words of the player's association, 2 decimals; an amount too
// large for the unit words is written with the highest one.
std::string Money(std::int64_t amount, int point = 2);
// The text of key, a colon, and the value.
std::string LabelValue(std::string_view key, const std::string& value);
std::string LabelValue(std::string_view key, std::int64_t value);
// The text of key used as a format.
std::string Format(std::string_view key, const std::vector<std::string>& args);

void Toast(const std::string& text);
void PlayEffect(std::string_view name);
void PlayMusic(std::string_view name);

}  // namespace screen
