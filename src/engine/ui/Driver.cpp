/*
 * Drives an engine without a window, by stepping it at a fixed dt and pressing nodes named by
 * path. Step is the one place where frames are made; Advance and RunUntil only decide how often to
 * call it. Click and ForceClick look nodes up through Find, and a failure carries a dump of the
 * whole tree to show what was there. Tweens and the pointer position are shared beyond the Driver,
 * so the constructor resets both.
 */
#include "engine/ui/Driver.h"

#include <cmath>
#include <sstream>

#include "engine/Files.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Template.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

namespace {

// Depth first. A node with the right name but without rest below it doesn't end the search: for
// "Panel" and "Ok", a Panel lacking Ok is passed over and its children and later siblings are
// tried.
Object* FindByFirstName(Object* obj, std::string_view first, std::string_view rest) {
  if (obj->name() == first) {
    Object* hit = rest.empty() ? obj : obj->Find(rest);
    if (hit) return hit;
  }
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) {
    if (Object* hit = FindByFirstName(obj->GetChild(i), first, rest)) return hit;
  }
  return nullptr;
}

// A node's own text comes before its children's, so naming a button finds the label inside it.
Text* FirstText(Object* obj) {
  if (!obj) return nullptr;
  if (auto* t = obj->GetComponent<Text>()) return t;
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) {
    if (Text* t = FirstText(obj->GetChild(i))) return t;
  }
  return nullptr;
}

void Dump(const Object* obj, int depth, std::ostringstream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << obj->name();
  if (!obj->ActiveSelf()) out << " [off]";
  if (const RectTransform* r = RectOf(obj)) {
    const WorldRect w = r->World();
    out << " (" << w.x0 << "," << w.y0 << ")-(" << w.x1 << "," << w.y1 << ")";
  }
  for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
    const Component* c = obj->GetComponentAt(i);
    if (auto* t = dynamic_cast<const Text*>(c)) {
      out << " Text\"" << t->text() << "\"";
    } else if (auto* b = dynamic_cast<const Button*>(c)) {
      out << (b->interactable ? " Button" : " Button[disabled]");
    } else if (auto* tg = dynamic_cast<const Toggle*>(c)) {
      out << (tg->isOn() ? " Toggle[on]" : " Toggle[off]");
    } else if (auto* im = dynamic_cast<const Image*>(c)) {
      out << " Image(" << im->sprite << (im->raycast_target ? ",target)" : ")");
    } else if (dynamic_cast<const ScrollView*>(c)) {
      out << " ScrollView";
    }
  }
  out << "\n";
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) Dump(obj->GetChild(i), depth + 1, out);
}

}  // namespace

std::string DumpTree(const Object* root) {
  std::ostringstream out;
  if (root) Dump(root, 0, out);
  return out.str();
}

std::string DumpTree(const Engine& engine) {
  std::ostringstream out;
  for (std::size_t i = 0; i < engine.RootCount(); ++i) Dump(engine.GetRoot(i), 0, out);
  return out.str();
}

// A dt of zero or less becomes 0.1. Tweens left over from earlier use are killed before the hook
// is installed, so they can't run into this Driver's frames.
Driver::Driver(Engine& engine, float dt) : engine_(engine), dt_(dt > 0 ? dt : 0.1f) {
  TweenRunner::Main().KillAll();
  TweenRunner::Main().Step(0);
  ClearPointerPosition();
  hook_ = InstallUiFrameHook(engine_);
}

Driver::~Driver() {
  engine_.RemoveFrameHook(hook_);
  TweenRunner::Main().KillAll();
  TweenRunner::Main().Step(0);
}

void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) Step();
}

void Driver::Step() {
  engine_.Step(dt_);
  // A displayed frame lasts a while; these come at once, so the disk's work (a save's
  // sync) is given a little time per frame, as it would have between frames.
  FileWorker::Shared().Wait(std::chrono::milliseconds(1));
}

void Driver::Advance(double seconds) {
  // The small tolerance absorbs rounding in the summed steps. At dt 0.1, one second should end
  // after 10 frames, not take an eleventh because the clock reads a hair under 1. The frame bound
  // ends the loop even if the clock doesn't move.
  const double end = Time::TimeSinceStart() + seconds - 1e-6;
  // Bounded: never more frames than the time asks for, plus one.
  const auto frames = static_cast<long long>(std::ceil(seconds / dt_)) + 1;
  for (long long i = 0; i < frames && Time::TimeSinceStart() < end; ++i) Step();
}

bool Driver::RunUntil(const std::function<bool()>& pred, double max_seconds) {
  const auto frames = static_cast<long long>(std::ceil(max_seconds / dt_));
  // The condition is tested before the first step and again after the last, so n frames give n + 1
  // tests, and a max_seconds of 0 tests once without stepping.
  for (long long i = 0; i <= frames; ++i) {
    if (pred()) return true;
    if (i < frames) Step();
  }
  return false;
}

// Three passes, from strict to loose: the path from a root's own name, then the path below each
// root, then its first name anywhere in the tree. An earlier pass wins, so a short path may hit a
// different node once a root of that name exists.
Object* Driver::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) {
    Object* root = engine_.GetRoot(i);
    if (root->name() == first) {
      if (Object* hit = rest.empty() ? root : root->Find(rest)) return hit;
    }
  }
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) {
    if (Object* hit = engine_.GetRoot(i)->Find(path)) return hit;
  }
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) {
    if (Object* hit = FindByFirstName(engine_.GetRoot(i), first, rest)) return hit;
  }
  return nullptr;
}

// Empty both when the node is missing and when it holds no text.
std::string Driver::TextOf(std::string_view path) const {
  Text* t = FirstText(Find(path));
  return t ? t->text() : std::string();
}

bool Driver::Visible(std::string_view path) const {
  Object* o = Find(path);
  return o && o->ActiveInHierarchy();
}

ClickResult Driver::Click(std::string_view path, PointerButton button) {
  auto refuse = [&](const std::string& why) {
    return ClickResult{false, "press on '" + std::string(path) + "' refused: " + why + "\n" + DumpTree()};
  };
  Object* obj = Find(path);
  if (!obj) return refuse("no such node");
  if (!obj->ActiveInHierarchy()) return refuse("the node is not active");
  auto* sel = obj->GetComponent<Selectable>();
  if (!sel) return refuse("the node has no button");
  if (!sel->interactable) return refuse("the button is not interactable");
  const RectTransform* r = RectOf(obj);
  if (!r) return refuse("the node has no rectangle");
  const WorldRect w = r->World();
  // The pointer moves to the button before the press is judged, as a player's would.
  SetPointerPosition({w.CenterX(), w.CenterY()});
  Object* hit = HitTest(engine_, w.CenterX(), w.CenterY());
  Object* handler = HandlerOf(hit);
  // The hit may be a child such as a label, so it is the node handling the hit that must be obj.
  // Anything else means another node would take the press.
  if (handler != obj) {
    return refuse("covered at its centre by '" + (hit ? PathOf(hit) : std::string("nothing")) + "'");
  }
  ClickHandlers(obj, button);
  return ClickResult{true, {}};
}

// Skips the active, interactable and covered checks that Click makes. A left press on a Button
// invokes onClick directly; other cases go through ClickHandlers.
ClickResult Driver::ForceClick(std::string_view path, PointerButton button) {
  Object* obj = Find(path);
  if (!obj) return ClickResult{false, "no node '" + std::string(path) + "'\n" + DumpTree()};
  if (auto* b = obj->GetComponent<Button>(); b && button == PointerButton::Left) {
    b->onClick.Invoke();
  } else {
    ClickHandlers(obj, button);
  }
  return ClickResult{true, {}};
}

std::string Driver::DumpTree() const { return engine::ui::DumpTree(engine_); }

}  // namespace engine::ui
