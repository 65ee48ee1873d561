// Shared set-up of the channel tests: a fresh engine, an in-memory preference store, a
// resource folder of the test's own, recorded URL openings, fresh simulated SDKs and a
// quiet log that the test can read.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "testing/TempDir.h"
#include "channel/Ads/AdSdk.h"
#include "channel/Base/MainQueue.h"
#include "channel/Base/ServHandler.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Fcm/FcmSdk.h"
#include "channel/Plat/PlatGeneric.h"
#include "channel/SdkManager.h"
#include "channel/Stat/StatSdk.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace chnl_test {

class ChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    auto prefs = std::make_unique<engine::MemoryPrefStore>();
    prefs_ = prefs.get();
    engine::Prefs::Install(std::move(prefs));
    old_resources_ = engine::Resources::Folder();
    engine::Resources::SetFolder(dir_.path());
    auto opener = std::make_unique<chnl::RecordingUrlOpener>();
    opener_ = opener.get();
    chnl::PlatGeneric::Reset();
    chnl::PlatGeneric::SetUrlOpener(std::move(opener));
    auto ads = std::make_unique<chnl::SimAdSdk>();
    ads->outcome = chnl::SimAdOutcome::Reward;
    ads_ = ads.get();
    chnl::AdSdk::Install(std::move(ads));
    auto hykb = std::make_unique<chnl::SimHykbSdk>();
    hykb->script.clear();
    hykb->auto_answer = false;
    hykb_ = hykb.get();
    chnl::HykbSdk::Install(std::move(hykb));
    auto tap = std::make_unique<chnl::SimTapSdk>();
    tap->script.clear();
    tap->auto_answer = false;
    tap_ = tap.get();
    chnl::TapSdk::Install(std::move(tap));
    auto stat = std::make_unique<chnl::SimStatSdk>();
    stat_ = stat.get();
    chnl::StatSdk::Install(std::move(stat));
    chnl::MainQueue::Clear();
    chnl::SdkManager::Reset();
    chnl::AppEnv::SetEditor(false);
    chnl::NetHandler::RequestOptions() = chnl::NetHandler::DefaultRequestOptions();
  }

  void TearDown() override {
    tap_->Wait();
    hykb_->Wait();
    chnl::SdkManager::Reset();
    engine_.reset();
    chnl::MainQueue::Clear();
    engine::Resources::SetFolder(old_resources_);
    chnl::PlatGeneric::Reset();
    chnl::AppEnv::SetEditor(false);
  }

  // A fresh engine (a new run): the old one and everything on it goes first.
  void NewEngine() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
  }

  void WriteResource(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomic(dir_.path() + name, text));
  }

  // Frames (with the network polled) until pred holds; false after max_frames.
  bool RunUntil(const std::function<bool()>& pred, int max_frames = 2000) {
    for (int i = 0; i < max_frames; ++i) {
      if (pred()) return true;
      engine_->Http().Poll(5);
      engine_->Step(0.05f);
    }
    return pred();
  }
  // Init and Load of the flow runner, run until Load's end action.
  bool RunLoad() {
    bool done = false;
    auto& mgr = chnl::SdkManager::Instance();
    mgr.Init();
    mgr.Load([&] { done = true; });
    return RunUntil([&] { return done; });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(0.05f);
  }

  // The facade on a fresh "SDK" object, with the given channel description.
  chnl::ChnlControl* MakeFacade(const std::string& chnl_json) {
    engine::Object* sdk = engine::Object::Create("SDK");
    auto* facade = sdk->AddComponent<chnl::ChnlControl>();
    facade->Init(chnl::JsonTool::jsonDecode(chnl_json));
    return facade;
  }

  testing_support::TempDir dir_;
  std::string old_resources_;
  std::unique_ptr<engine::Engine> engine_;
  engine::MemoryPrefStore* prefs_ = nullptr;
  chnl::RecordingUrlOpener* opener_ = nullptr;
  chnl::SimAdSdk* ads_ = nullptr;
  chnl::SimHykbSdk* hykb_ = nullptr;
  chnl::SimTapSdk* tap_ = nullptr;
  chnl::SimStatSdk* stat_ = nullptr;
  engine::LogCapture log_;
};

}  // namespace chnl_test
