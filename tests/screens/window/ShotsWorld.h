// The played world of the screens' tests with a window to draw it in: each Shot draws
// the open screens and writes test-output/screens/<name>.png.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "../ScreensWorld.h"
#include "engine/gfx/Window.h"

class ShotsWorld : public ScreensWorld {
 protected:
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
