// The fixture of the association, club and sponsor screens' suites: the screens' world
// (a new game of the shipped world, every screen built hidden with the toast box) with
// these screens registered too, and the helpers their tests read rows and toasts with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ScreensWorld.h"
#include "framework/Json.h"
#include "screens/ScreensIII.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/union/CntryData.h"

namespace assoc_test {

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

inline engine::Object* Descendant(engine::Object* root, std::string_view name) {
  return FindBelow(root, std::string(name));
}

class AssocScene : public ScreensWorld {
 protected:
  AssocScene() { screens::RegisterScreensIII(); }

  // A new game with these screens built and bound to it.
  ChiefData& Game(std::uint64_t seed = 7) {
    NewGame(seed);
    driver.Frames(1);
    return Root();
  }

  using ScreensWorld::Text;
  // The text of the node `name` below row (its own text or its child "Text").
  static std::string Text(engine::Object* row, std::string_view name) {
    const engine::ui::Text* t = kit::TextOf(Descendant(row, name));
    return t ? t->text() : "<none>";
  }
  // Presses the node as a player would (refused when hidden, greyed or covered).
  ::testing::AssertionResult Press(engine::Object* node) {
    if (!node) return ::testing::AssertionFailure() << "no such node";
    auto r = driver.Click(Path(node));
    if (!r) return ::testing::AssertionFailure() << r.message;
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Press(std::string_view screen, std::string_view name) {
    return Press(Node(std::string(screen), std::string(name)));
  }
  static std::string Path(engine::Object* node) {
    std::string p = node->name();
    for (engine::Object* o = node->parent(); o; o = o->parent()) p = o->name() + "/" + p;
    return p;
  }
  // The active rows of a list node.
  static std::vector<engine::Object*> Rows(engine::Object* list) {
    std::vector<engine::Object*> out;
    for (std::size_t i = 0; list && i < list->ChildCount(); ++i)
      if (list->GetChild(i)->ActiveSelf()) out.push_back(list->GetChild(i));
    return out;
  }
  // The toasts sliding now, in order, after the toast box's interval.
  std::vector<std::string> Toasts() {
    driver.Advance(0.6);
    std::vector<std::string> out;
    if (TipsControl* tips = TipsControl::Instance()) {
      engine::Object* box = tips->object();
      for (std::size_t i = 0; i < box->ChildCount(); ++i) {
        engine::Object* t = box->GetChild(i);
        if (t->ActiveSelf()) out.push_back(kit::TextOf(t->Find("Text"))->text());
      }
    }
    if (out.empty()) out.push_back("<no toast>");
    return out;
  }
};

}  // namespace assoc_test
