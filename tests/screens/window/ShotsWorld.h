// The played world of the screens' tests with a window to draw it in: each Shot draws
// the open screens and writes test-output/screens/<name>.png.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "../ScreensWorld.h"
#include "engine/gfx/Window.h"

class ShotsWorld : public ScreensWorld {
 protected:
  // Opens the hidden window and plays a new game's first season, every event answered
  // by its screen's default button.
  void PlayFirstSeason(int seed) {
    engine::gfx::WindowOptions options;
    options.hidden = true;
    options.audio = false;
    std::string why;
    win_ = engine::gfx::Window::Open(options, &why);
    ASSERT_TRUE(win_) << why;
    std::filesystem::create_directories(out_);
    NewGame(seed);
    const int year = Root().TimeMgr()->CurrentYear();
    ASSERT_TRUE(RunDays(400, [this](const std::string& name) { PressDefault(name); },
                        [&] { return Root().TimeMgr()->CurrentYear() != year; }));
  }
  void Shot(const std::string& name) {
    engine.Step(0.05f);
    win_->DrawFrame(engine);
    const std::string path = out_ + "/" + name + ".png";
    ASSERT_TRUE(win_->SaveScreenshot(path)) << path;
    shots_.insert(name);
  }
  // A parameter table naming one unit.
  JsonObjectPtr Data(int id) {
    auto a = JsonObject::Make();
    a->Set("data", id);
    return a;
  }

  std::unique_ptr<engine::gfx::Window> win_;
  std::string out_ = std::string(TOLMAR_BINARY_DIR) + "/test-output/screens";
  std::set<std::string> shots_;
};
