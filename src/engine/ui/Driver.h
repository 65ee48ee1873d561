// The headless test driver: runs frames of a test's engine, finds nodes by path,
// presses buttons the way a player would (only the topmost target at a button's centre
// takes the press), reads texts and visibility, and dumps the tree for failure
// messages. Opening screens by name belongs to the shell, which extends this.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

struct ClickResult {
  bool ok = false;
  std::string message;  // why the press was refused, with the tree dump
  explicit operator bool() const { return ok; }
};

class Driver {
 public:
  // Drives `engine` (which the caller owns) with frames of `dt` seconds, and installs
  // the UI frame hook on it. Tweens left over from an earlier engine are dropped.
  explicit Driver(Engine& engine, float dt = 0.1f);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Engine& engine() { return engine_; }
  float dt() const { return dt_; }

  void Frames(int n);
  // Frames of dt until at least `seconds` have passed.
  void Advance(double seconds);
  // Frames until pred holds (true) or max_seconds passed (false).
  bool RunUntil(const std::function<bool()>& pred, double max_seconds);

  // A node by path: from a root ("Canvas/Form/OkBtn"), or below any root
  // ("Form/OkBtn"), or from the first node anywhere named like the path's first part.
  Object* Find(std::string_view path) const;
  // The text of the Text at path (or of its first Text descendant); empty when none.
  std::string TextOf(std::string_view path) const;
  // Active in the hierarchy.
  bool Visible(std::string_view path) const;

  // Presses the button (or toggle) at path as a pointer would at its centre. Refused
  // when missing, inactive, not interactable, or covered by another target there.
  ClickResult Click(std::string_view path, PointerButton button = PointerButton::Left);
  // Raises the click without any check.
  ClickResult ForceClick(std::string_view path, PointerButton button = PointerButton::Left);

  std::string DumpTree() const;

 private:
  void Step();
  Engine& engine_;
  float dt_;
  int hook_ = 0;
};

// One line per node, indented by depth: name, [off] when inactive itself, the
// components' summaries (texts quoted).
std::string DumpTree(const Engine& engine);
std::string DumpTree(const Object* root);

}  // namespace engine::ui
