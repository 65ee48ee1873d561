/*
 * Reads screen parameters, finds the current game, and turns amounts and keys into display text.
 * The parameter readers accept a null object and hand back the fallback or false, so a screen
 * opened without parameters needs no check of its own. Money asks Chief() for the game, so a game
 * set through UseChief also decides its unit words. Toasts and sounds are dropped silently when
 * their control has no instance.
 */
#include "screens/common/ScreenData.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "framework/DataTool.h"
#include "shell/SoundControl.h"
#include "shell/TipsControl.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"
#include "world/union/CntryData.h"

namespace screen {

namespace {
// The single slot behind Chief and UseChief; null means that no game has been put in place.
ChiefData*& Override() {
  static ChiefData* chief = nullptr;
  return chief;
}
}  // namespace

ChiefData* Chief() { return Override() ? Override() : &DataManager::Instance().Chief(); }
// Null brings back DataManager's game. The pointer is only borrowed, so the caller keeps the
// object alive until it is replaced.
void UseChief(ChiefData* chief) { Override() = chief; }

int ArgInt(const JsonObject* param, std::string_view key, int fallback) {
  int value = fallback;
  if (param && param->Has(key)) DataTool::Parse(param, std::string(key), value, fallback);
  return value;
}

std::int64_t ArgLong(const JsonObject* param, std::string_view key, std::int64_t fallback) {
  std::int64_t value = fallback;
  if (param && param->Has(key)) DataTool::Parse(param, std::string(key), value, fallback);
  return value;
}

bool ArgBool(const JsonObject* param, std::string_view key) {
  const JsonValue* v = param ? param->Find(key) : nullptr;
  return v && v->IsBool() && v->AsBool();
}

bool HasInt(const JsonObject* param, std::string_view key) {
  const JsonValue* v = param ? param->Find(key) : nullptr;
  if (!v) return false;
  std::int64_t out = 0;
  return v->IsInt() || (v->IsString() && DataTool::ParseLong(v->AsString(), out));
}

// Without a game or a master country the association code is 0. AddUnitDesc can yield nothing; the
// second try adds the argument 4, and plain digits remain if that fails too.
std::string Money(std::int64_t amount, int point) {
  ChiefData* chief = Chief();
  const int ascii = chief && chief->Master() ? chief->Master()->Ascii() : 0;
  if (auto text = DescribeTool::AddUnitDesc(amount, ascii, point)) return *text;
  if (auto text = DescribeTool::AddUnitDesc(amount, ascii, point, 4)) return *text;
  return std::to_string(amount);
}

std::string LabelValue(std::string_view key, const std::string& value) { return LanguageTool::Get(key) + ":" + value; }
std::string LabelValue(std::string_view key, std::int64_t value) { return LabelValue(key, std::to_string(value)); }

std::string Format(std::string_view key, const std::vector<std::string>& args) {
  return DescribeTool::Format(LanguageTool::Get(key), args);
}

void Toast(const std::string& text) {
  if (TipsControl* tips = TipsControl::Instance()) tips->Append(text);
}

void PlayEffect(std::string_view name) {
  if (SoundControl* sound = SoundControl::Instance()) sound->PlayEffect(name);
}

void PlayMusic(std::string_view name) {
  if (SoundControl* sound = SoundControl::Instance()) sound->PlayMusic(name);
}

}  // namespace screen
