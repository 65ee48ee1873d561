/*
 * Starts the game scene and switches between its two main views. OnCreate sets the language, the
 * auto-save setting and the channel; OnStart then starts the SDK's work and shows the start view,
 * but only if OnCreate got past its loader check. EngineControl separately applies its frame rate
 * to the running engine.
 */
#include "shell/GameControl.h"

#include <cstdlib>

#include "channel/Chnl/ChnlControl.h"
#include "channel/SdkManager.h"
#include "config/LanguageTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "shell/ChiefControl.h"
#include "shell/SoundControl.h"
#include "shell/StartControl.h"

namespace {
engine::Ref<GameControl> g_instance;
}

GameControl* GameControl::Instance() { return g_instance.Get(); }

int GameControl::LanguageOfLocale(const std::string& locale) {
  for (const char* region : {"zh_TW", "zh_HK", "zh_MO"}) {
    // Compares only the beginning, so zh_TW.UTF-8 gives 2, while zh_CN.UTF-8 and en_US.UTF-8 give
    // 1.
    if (locale.rfind(region, 0) == 0) return 2;
  }
  return 1;
}

std::string GameControl::CurrentLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (v && *v) return v;
  }
  return "";
}

void GameControl::OnCreate() {
  // Started without the loading scene: that scene comes first and brings this one back.
  if (!engine::SceneManager::FindObject("Loader")) {
    engine::SceneManager::LoadScene("load");
    return;
  }
  started_up_ = true;
  g_instance = this;
  // The locale decides only while no language has been saved, and it does so before Init runs.
  if (!engine::Prefs::Store().HasKey(LanguageTool::save)) LanguageTool::kind = LanguageOfLocale(CurrentLocale());
  LanguageTool::Init();
  auto_save = std::make_unique<SetupBool>("AutoSave", false);
  chnl::SdkManager& sdk = chnl::SdkManager::Instance();
  if (sdk.IsInited()) {
    GameConfig::ChnlID = chnl::ChnlControl::Instance().Chnl();
  } else {
    engine::Log::Error("SDK 还没初始化");
  }
}

void GameControl::OnStart() {
  if (!started_up_) return;
  chnl::SdkManager::Instance().Work(nullptr);
  ChangeView(GameView::Start);
  if (SoundControl* sound = SoundControl::Instance()) sound->PlayMusic("bg");
}

void GameControl::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void GameControl::ChangeView(GameView view) {
  // Both views are hidden first, even the one asked for, so the old view is left before the new
  // one is shown.
  if (startControl) startControl->Hide();
  if (chiefControl) chiefControl->Hide();
  if (view == GameView::Start && startControl) startControl->Show();
  if (view == GameView::Chief && chiefControl) chiefControl->Show();
}

void EngineControl::OnCreate() {
  if (engine::Engine* e = engine::Engine::Current()) e->SetFrameRate(FrameRate);
}
