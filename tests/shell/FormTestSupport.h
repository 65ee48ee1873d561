// A scene of test screens for the shell's suites: a canvas with every registered
// screen built hidden, driven by a ShellDriver.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/ShellDriver.h"

class ShellScene : public ::testing::Test {
 protected:
  ShellScene() {
    FormManager::Instance().Init();
    FormRegistry::Instance().Reset(true);
  }
  ~ShellScene() override {
    FormRegistry::Instance().Reset(true);
    FormManager::Instance().Init();
  }
  void Build() { FormRegistry::Instance().BuildAll(canvas); }

  engine::Engine engine;
  ShellDriver driver{engine};
  engine::Object* canvas = engine::ui::CreateNode("Canvas", nullptr, 720, 1280);
};
