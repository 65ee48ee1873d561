#include "shell/LoadControl.h"

#include "channel/SdkManager.h"
#include "config/ConfCheck.h"
#include "config/ConfManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "world/season/DataManager.h"

namespace {
engine::Ref<LoadControl> g_instance;
}

LoadControl* LoadControl::Instance() { return g_instance.Get(); }

void LoadControl::OnCreate() {
  g_instance = this;
  engine::SceneManager::DontDestroyOnLoad(object());
}

void LoadControl::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void LoadControl::OnStart() {
  show_index = 0;
  load_count = 0;
  load_total = 3;
  started_at_ = engine::WallClock::Monotonic();
  ShowLoading();
  engine::Ref<LoadControl> self(this);
  ConfManager::Instance().AsyncLoad(*this, [self] {
    LoadControl* l = self.Get();
    if (!l) return;
    // A table that is missing or rejected, or a data set that fails its checks, would
    // start a broken game: the reason is shown and the start-up stops here.
    const ConfManager& conf = ConfManager::Instance();
    if (!conf.load_problems().empty()) {
      const auto& p = conf.load_problems().front();
      l->OnLoadEnd(false, p.table + (p.key.empty() ? "" : " " + p.key) + ": " + p.what, "tables");
      return;
    }
    const auto problems = ConfCheck::Run(conf);
    if (!problems.empty()) {
      l->OnLoadEnd(false, problems.front().Line(), "tables");
      return;
    }
    l->OnLoadEnd(true, {}, "tables");
  });
  DataManager::Instance().AsyncLoad(*this, [self](bool ok) {
    LoadControl* l = self.Get();
    if (!l) return;
    // A damaged summary file was kept aside and every slot reads as empty; the game
    // can go on, and the start view tells the player.
    if (!ok) l->brief_damaged_ = true;
    l->OnLoadEnd(true, {}, "summaries");
  });
  // The platform permission request is empty in this build.
  chnl::SdkManager& sdk = chnl::SdkManager::Instance();
  sdk.AddIgnoredFlowServer("agrt");
  sdk.Init();
  sdk.Load([self] {
    if (LoadControl* l = self.Get()) l->OnLoadEnd(true, {}, "channel");
  });
}

void LoadControl::OnLoadEnd(bool ok, const std::string& why, const std::string& load) {
  reports_.push_back({load, engine::WallClock::Monotonic() - started_at_});
  if (!ok && failure_.empty()) {
    failure_ = why.empty() ? std::string("a load failed") : why;
    engine::Log::Error("start-up stopped: " + failure_);
    // Written like the "Loading" line itself: the language table may be what failed.
    if (engine::ui::Text* t = LoadingText.Get()) t->SetText("Loading failed: " + failure_);
  }
  load_count += 1;
  if (load_count >= load_total && failure_.empty() && !requested_) {
    requested_ = true;
    engine::SceneManager::LoadScene("main");
  }
}

void LoadControl::ShowLoading() {
  engine::ui::Text* t = LoadingText.Get();
  if (!t || !failure_.empty()) return;  // the scene is gone, or the reason is shown
  const std::string d(static_cast<std::size_t>(show_index + 1), '.');
  t->SetText(d + "Loading" + d);
  show_index = show_index + 1 >= 5 ? 0 : show_index + 1;
  engine::Ref<LoadControl> self(this);
  Invoke(0.4, [self] {
    if (LoadControl* l = self.Get()) l->ShowLoading();
  });
}
