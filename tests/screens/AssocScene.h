// A game of the shipped world and a canvas with every registered screen built hidden,
// driven headless: the fixture of the association, club and sponsor screens' suites.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "screens/ScreensI.h"
#include "screens/ScreensIII.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/ShellDriver.h"
#include "shell/TipsControl.h"
#include "world/ChiefData.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/season/DataManager.h"
#include "world/union/CntryData.h"

namespace assoc_test {

// Loads the shipped tables once per process.
inline void LoadShipped() {
  static bool loaded = false;
  if (loaded) return;
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  engine::Log::SetConsoleLevel(3);
  ConfManager::Instance().LoadAll();
  loaded = true;
}

// A new game of the default country in the process's game root.
inline ChiefData& NewGame(std::uint64_t seed = 7) {
  LoadShipped();
  auto& conf = ConfManager::Instance();
  GameTool::SetSeed(seed);
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
  table.Set("time", conf.GetConstInt("DefaultStartDate"));
  ChiefData& root = DataManager::Instance().Chief();
  root.Create(table);
  return root;
}

// Days of play, the player's events answered as the headless runner does.
inline void PlayDays(ChiefData& root, int days) {
  for (int d = 0; d < days; ++d) {
    root.TimeMgr()->Work();
    ScriptedAnswerer::AnswerAll(root);
    while (root.EventMgr()->Remove()) {
    }
  }
}

inline std::string Packed(const ChiefData& root) { return Json::Write(JsonValue(root.Pack())); }

// The first descendant of root (itself included) with that name.
inline engine::Object* Descendant(engine::Object* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (std::size_t i = 0; i < root->ChildCount(); ++i)
    if (engine::Object* f = Descendant(root->GetChild(i), name)) return f;
  return nullptr;
}

class AssocScene : public ::testing::Test {
 protected:
  AssocScene() {
    FormManager::Instance().Init();
    FormRegistry::Instance().Reset(false);
    screens::RegisterScreensI();
    screens::RegisterScreensIII();
    engine::Object* box = engine::ui::CreateNode("Tips", canvas, 720, 1280);
    engine::ui::CreateTemplated("Toast", box, [](engine::Object* t) {
      engine::ui::CreateNode("Text", t, 0, 30)->AddComponent<engine::ui::Text>()->font_size = 22;
    });
    tips = box->AddComponent<TipsControl>();
    FormRegistry::Instance().BuildAll(canvas);
    driver.Frames(1);
  }
  ~AssocScene() override {
    FormRegistry::Instance().Reset(false);
    FormManager::Instance().Init();
  }

  engine::Object* Screen(std::string_view name) { return FormRegistry::Instance().Find(name)->object(); }
  // A node of a screen by its name (first match, depth first).
  engine::Object* Node(std::string_view screen, std::string_view name) { return Descendant(Screen(screen), name); }
  std::string Text(std::string_view screen, std::string_view name) {
    engine::Object* n = Node(screen, name);
    if (!n) return "<none>";
    if (auto* t = n->GetComponent<engine::ui::Text>()) return t->text();
    engine::Object* child = n->FindChild("Text");
    auto* t = child ? child->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }
  static std::string Text(engine::Object* row, std::string_view name) {
    engine::Object* n = Descendant(row, name);
    if (!n) return "<none>";
    if (auto* t = n->GetComponent<engine::ui::Text>()) return t->text();
    engine::Object* child = n->FindChild("Text");
    auto* t = child ? child->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }
  // Presses the node as a player would (refused when hidden, greyed or covered).
  ::testing::AssertionResult Press(engine::Object* node) {
    if (!node) return ::testing::AssertionFailure() << "no such node";
    auto r = driver.Click(Path(node));
    if (!r) return ::testing::AssertionFailure() << r.message;
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Press(std::string_view screen, std::string_view name) { return Press(Node(screen, name)); }
  static std::string Path(engine::Object* node) {
    std::string p = node->name();
    for (engine::Object* o = node->parent(); o; o = o->parent()) p = o->name() + "/" + p;
    return p;
  }
  // The active rows of a list node.
  std::vector<engine::Object*> Rows(engine::Object* list) {
    std::vector<engine::Object*> out;
    for (std::size_t i = 0; list && i < list->ChildCount(); ++i)
      if (list->GetChild(i)->ActiveSelf()) out.push_back(list->GetChild(i));
    return out;
  }
  // Every toast queued or shown so far, in order.
  std::vector<std::string> Toasts() {
    driver.Advance(0.6);
    std::vector<std::string> out;
    engine::Object* box = tips->object();
    for (std::size_t i = 0; i < box->ChildCount(); ++i) {
      engine::Object* t = box->GetChild(i);
      if (t->ActiveSelf()) out.push_back(t->Find("Text")->GetComponent<engine::ui::Text>()->text());
    }
    if (out.empty()) out.push_back("<no toast>");
    return out;
  }

  engine::Engine engine;
  ShellDriver driver{engine};
  engine::Object* canvas = engine::ui::CreateNode("Canvas", nullptr, 720, 1280);
  TipsControl* tips = nullptr;
};

}  // namespace assoc_test
