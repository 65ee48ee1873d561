/*
 * Builds the shared row bases and the two helper rows from a decoded JSON object. The base rows
 * copy named members through the conf_read readers, while EffectObject walks its numbered members
 * itself and parses their text strictly. WeightObject adds up its weights once at load, so
 * `total_weight` does not follow a later change to `weights`.
 */
#include "config/ConfObject.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "config/RowRead.h"

using namespace conf_read;

ItemObject::ItemObject(const JsonObject* t) : id(Int(t, "id")), name(Str(t, "name")), desc(Str(t, "desc")) {}

KindObject::KindObject(const JsonObject* t) : kind(Int(t, "kind")), name(Str(t, "name")) {}

LevelObject::LevelObject(const JsonObject* t) : level(Int(t, "level")), name(Str(t, "name")) {}

namespace {

// `present` tells a missing member from one with empty text, which both return an empty string; a
// null table counts as missing.
std::string MemberText(const JsonObject* t, const std::string& key, bool& present) {
  const JsonValue* v = t ? t->Find(key) : nullptr;
  present = v != nullptr;
  return v ? v->Text() : std::string();
}

}  // namespace

EffectObject::EffectObject(const JsonObject* t) {
  for (int n = 1; n <= 7; ++n) {
    const std::string digit = std::to_string(n);
    bool present = false;
    const std::string key_text = MemberText(t, "effect_key" + digit, present);
    if (!present) break;
    int key = 0;
    if (!DataTool::ParseInt(key_text, key)) throw std::invalid_argument("effect_key" + digit + ": " + key_text);
    // A key of 0 or below skips only this number: its limit and effect texts are not parsed, and
    // later numbers are still read.
    if (key <= 0) continue;
    const std::string lmt_text = MemberText(t, "effect_lmt" + digit, present);
    if (present) {
      int limit = 0;
      if (!DataTool::ParseInt(lmt_text, limit)) throw std::invalid_argument("effect_lmt" + digit + ": " + lmt_text);
      limits.Set(key, limit);
    }
    const std::string num_text = MemberText(t, "effect_num" + digit, present);
    float effect = 0.0f;
    if (!DataTool::ParseFloat(num_text, effect)) throw std::invalid_argument("effect_num" + digit + ": " + num_text);
    effects.Set(key, effect);
  }
}

float EffectObject::GetEffect(int key) const { return effects.Get(key, 0.0f); }

WeightObject::WeightObject(const JsonObject* t) {
  Fill(t, "weight", weights);
  // Summed in 64 bits, since two weights of 2000000000 already exceed an int.
  std::int64_t total = 0;
  for (int w : weights) total += w;
  // The sum is kept as an int by contract; a table that overflows it saturates.
  if (total > INT32_MAX) total = INT32_MAX;
  if (total < INT32_MIN) total = INT32_MIN;
  total_weight = static_cast<int>(total);
}
