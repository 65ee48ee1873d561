/*
 * Shows or hides the print panel and gates Print and Send by one flag, which OnCreate reads from
 * the preferences and Open, Close and Change then switch. Setup copies the flag to the panel, so
 * each change of the flag is followed by a call to it.
 */
#include "shell/DebugControl.h"

#include "engine/Prefs.h"
#include "framework/DeviceTool.h"
#include "framework/NetworkTool.h"
#include "shell/GameControl.h"

namespace {
engine::Ref<DebugControl> g_instance;
}

DebugControl* DebugControl::Instance() { return g_instance.Get(); }

void DebugControl::OnCreate() {
  g_instance = this;
  _debug_flag = engine::Prefs::Store().GetInt("DebugFlag", 0) != 0;
  Setup();
}

void DebugControl::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void DebugControl::Setup() {
  if (engine::Object* panel = PrintPanel.Get()) panel->SetActive(_debug_flag);
}

void DebugControl::Open() {
  _debug_flag = true;
  Setup();
}

void DebugControl::Close() {
  _debug_flag = false;
  Setup();
}

void DebugControl::Change() {
  _debug_flag = !_debug_flag;
  Setup();
}

DebugControl& DebugControl::Print(const std::string& value) {
  // Text printed while the flag is off is dropped, not kept for a later Open.
  if (_debug_flag) {
    if (engine::ui::Text* t = PrintText.Get()) t->SetText(t->text() + value + "\n");
  }
  return *this;
}

std::string DebugControl::ReportUrl(const std::string& message) const {
  // The message and the device code are encoded because a character such as & or = in them would
  // break up the query.
  return DebugUrl + "?plat_id=" + std::to_string(GameConfig::PlatID) + "&game_id=" + std::to_string(GameConfig::GameID) +
         "&debug_msg=" + NetworkTool::UrlEncode(message) + "&user_key=" + NetworkTool::UrlEncode(DeviceTool::UniqueCode());
}

DebugControl& DebugControl::Send(const std::string& message) {
  if (_debug_flag && !DebugUrl.empty()) NetworkTool::AsyncGet(this, ReportUrl(message), [](bool, std::string) {});
  return *this;
}
