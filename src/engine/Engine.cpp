/*
 * Runs the object tree frame by frame. A frame advances the clock, then starts, updates and
 * resumes what is due, and leaves requested destruction, scene changes and list clean-up to its
 * end. Hooks may start, stop or destroy things while a pass walks a list, so the passes go by
 * index, and removing a routine, a delayed call or a per-frame entry only marks it until Compact.
 * One engine exists at a time, and its constructor resets the global clock.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// A routine in the scheduler. `frame` and `phase` say when its wait was handed over,
// so that no wait is resumed in the same pass that produced it.
struct RoutineSlot {
  Routine routine;
  Component* host = nullptr;
  Wait::Kind kind = Wait::Kind::NextFrame;
  std::uint64_t frame = 0;
  // Value of phase_ when the wait was recorded; RunEndOfFrame resumes only older ones.
  std::uint64_t phase = 0;
  double wake = 0.0;
  // True while Step is on the stack; the routine must not be freed then.
  bool running = false;
  bool dead = false;
};

bool RoutineHandle::Running() const {
  auto s = slot_.lock();
  return s && !s->dead;
}

struct Engine::Invoke {
  Component* host = nullptr;
  InvokeId id = 0;
  // A call is not run in the frame that added it, even with a delay of 0.
  std::uint64_t frame = 0;
  double due = 0.0;
  std::function<void()> fn;
  bool dead = false;
};

struct Engine::Scene {
  std::string name;
  std::function<void()> builder;
};

namespace {

Engine* g_current = nullptr;

// A wait of t seconds resumes at the first frame whose time reaches T + t, with this
// much slack so that fixed steps summing to t (0.1 + 0.1 + 0.1) count as reaching it.
constexpr double kTimeSlack = 1e-6;
// Longest step StepRealtime passes on: after a pause of 3 seconds the game moves on by 0.25.
constexpr double kMaxFrameTime = 0.25;
// Bounds on passes whose length depends on what hooks do.
constexpr int kMaxTeardownPasses = 64;

}  // namespace

Engine::Engine() {
  if (g_current) throw std::logic_error("engine: only one Engine may run at a time");
  g_current = this;
  Time::Reset();
  http_ = std::make_unique<HttpClient>();
}

Engine::~Engine() {
  // Destroy the tree with its hooks; a hook that keeps creating roots cannot hold the
  // shutdown up for ever.
  for (int pass = 0; pass < kMaxTeardownPasses && !roots_.empty(); ++pass) {
    // DestroyNow edits roots_, and a hook may take other roots along, so the walk uses references
    // that can turn null.
    std::vector<Ref<Object>> all;
    all.reserve(roots_.size());
    for (auto& r : roots_) all.emplace_back(r.get());
    for (auto& r : all)
      if (Object* o = r.Get()) DestroyNow(o);
  }
  starts_.clear();
  frames_.clear();
  for (auto& s : slots_) {
    s->dead = true;
    s->routine.Reset();
  }
  slots_.clear();
  invokes_.clear();
  roots_.clear();
  http_.reset();
  // Cleared last: hooks and destructors run above may still call Instance, which throws without an
  // engine.
  g_current = nullptr;
}

Engine& Engine::Instance() {
  if (!g_current) throw std::logic_error("engine: no Engine is running");
  return *g_current;
}

Engine* Engine::Current() { return g_current; }

// --- frames

void Engine::Step(float dt) {
  // The negated test also catches NaN, for which >= is false.
  if (!(dt >= 0.0f) || std::isinf(dt)) dt = 0.0f;
  Frame(dt);
}

void Engine::Steps(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::StepRealtime() {
  double now = WallClock::Monotonic();
  // The first call has no earlier time to compare with and takes one nominal frame.
  double dt = last_realtime_ < 0.0 ? 1.0 / FrameRate() : now - last_realtime_;
  last_realtime_ = now;
  dt = std::clamp(dt, 0.0, kMaxFrameTime);
  Frame(static_cast<float>(dt));
}

void Engine::WaitForNextFrame() {
  double period = 1.0 / FrameRate();
  double now = WallClock::Monotonic();
  // After a long frame start afresh instead of rushing frames to catch up.
  if (next_frame_due_ <= 0.0 || now - next_frame_due_ > period) next_frame_due_ = now;
  // At 50 frames per second, due 10.00 and now 10.012 give a next due time of 10.02 and a sleep of
  // 0.008. With now 10.05 the schedule restarts and the sleep is a full 0.02.
  next_frame_due_ += period;
  if (next_frame_due_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(next_frame_due_ - now));
}

void Engine::Run(const std::function<bool()>& after_frame) {
  while (!quit_) {
    StepRealtime();
    if (after_frame && !after_frame()) break;
    if (quit_) break;
    WaitForNextFrame();
  }
}

// The lower bound of 1 keeps the divisions by FrameRate finite.
void Engine::SetFrameRate(int frames_per_second) { Time::SetFrameRate(std::clamp(frames_per_second, 1, 1000)); }

int Engine::FrameRate() const { return Time::FrameRate(); }

int Engine::AddFrameHook(std::function<void(float)> hook) {
  int id = next_hook_++;
  frame_hooks_.emplace_back(id, std::move(hook));
  return id;
}

void Engine::RemoveFrameHook(int id) {
  // Only marked here: the hook list may be walking right now.
  for (auto& [hid, fn] : frame_hooks_)
    if (hid == id) hid = 0;
}

void Engine::Frame(float dt) {
  if (in_frame_) {
    Log::Error("engine: a frame was stepped from inside a frame; ignored");
    return;
  }
  in_frame_ = true;
  // Clears the flag on every way out; an exception from a hook would otherwise block all later
  // frames.
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{in_frame_};
  // The clock moves first, so that the passes below compare against the same frame number and
  // time.
  Time::Advance(dt);
  if (input_hook_) input_hook_();
  RunStarts();
  RunFrames(dt);
  if (http_->ActiveCount() > 0) http_->Poll(0);
  RunRoutines();
  RunInvokes();
  RunFrameHooks(dt);
  RunEndOfFrame();
  RunDestroys();
  ApplySceneChange();
  // Within a frame, the per-frame, routine, delayed-call and hook lists shrink only here, where no
  // pass is walking them.
  Compact();
}

void Engine::RunStarts() {
  // Components queued by an OnStart are started in the same pass.
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    Component* c = starts_[i];
    if (!c) continue;
    c->start_queued_ = false;
    if (!c->enabled_ || c->started_ || c->destroyed_) continue;
    c->started_ = true;
    c->OnStart();
    // OnStart may have destroyed the component, and frame_index_ guards against a second entry.
    if (!c->destroyed_ && c->wants_frame_ && c->frame_index_ < 0) {
      c->frame_index_ = static_cast<int>(frames_.size());
      frames_.push_back(c);
    }
  }
  starts_.clear();
}

void Engine::RunFrames(float dt) {
  std::size_t n = frames_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = frames_[i];
    if (c && c->enabled_) c->OnFrame(dt);
  }
}

void Engine::RunFrameHooks(float dt) {
  std::size_t n = frame_hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A deque: hooks added by a running hook do not move it.
    if (frame_hooks_[i].first != 0) frame_hooks_[i].second(dt);
  }
}

// --- routines

RoutineHandle Engine::StartRoutine(Component* host, Routine r) {
  if (!host || !host->IsActive()) {
    Log::Warning("routine not started: its object '" +
                 (host && host->object_ ? host->object_->name() : std::string("?")) + "' is not active");
    return {};
  }
  if (!r.Valid()) return {};
  auto slot = std::make_shared<RoutineSlot>();
  slot->routine = std::move(r);
  slot->host = host;
  // Counted and listed before the first step, since that step may already stop the routine or all
  // routines of its host.
  ++host->routine_count_;
  slots_.push_back(slot);
  Resume(*slot);
  return RoutineHandle(slot);
}

bool Engine::Resume(RoutineSlot& s) {
  s.running = true;
  bool going = s.routine.Step();
  s.running = false;
  // A dead slot here was stopped from within its own step; StopRoutine has done the counting, and
  // only the routine is left to free.
  if (!going || s.dead) {
    if (!s.dead) {
      s.dead = true;
      ++dead_slots_;
      if (s.host) --s.host->routine_count_;
    }
    s.routine.Reset();
    return false;
  }
  Record(s);
  return true;
}

void Engine::Record(RoutineSlot& s) {
  const Wait& w = s.routine.current();
  s.kind = w.kind;
  s.frame = Time::FrameCount();
  s.phase = phase_;
  if (w.kind == Wait::Kind::Seconds) {
    // A wait of NaN would never end; it and negative waits count as none.
    double seconds = w.seconds >= 0.0 ? w.seconds : 0.0;
    // A wait of 0.3 recorded at 2.0 wakes from 2.299999 on.
    s.wake = Time::TimeSinceStart() + seconds - kTimeSlack;
  }
}

void Engine::StopRoutine(const std::shared_ptr<RoutineSlot>& slot) {
  if (!slot) return;
  RoutineSlot& s = *slot;
  if (!s.dead) {
    s.dead = true;
    ++dead_slots_;
    if (s.host) --s.host->routine_count_;
  }
  // A routine that stops itself (or whose host it deactivates) is inside its own
  // step: its frame is freed once that step has returned (see Resume).
  if (!s.running) s.routine.Reset();
}

void Engine::StopRoutinesOf(Component* host) {
  for (std::size_t i = 0; i < slots_.size() && host->routine_count_ > 0; ++i) {
    if (slots_[i]->host == host && !slots_[i]->dead) StopRoutine(slots_[i]);
  }
}

void Engine::RunRoutines() {
  const std::uint64_t frame = Time::FrameCount();
  const double now = Time::TimeSinceStart();
  std::size_t n = slots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = slots_[i].get();
    // A wait recorded in this frame has to sit out until the next one; without the test a routine
    // started in OnFrame could take two steps in one frame.
    if (s->dead || s->frame >= frame) continue;
    bool due = false;
    switch (s->kind) {
      case Wait::Kind::NextFrame: due = true; break;
      case Wait::Kind::Seconds: due = now >= s->wake; break;
      case Wait::Kind::EndOfFrame: due = false; break;
      // A child that ends later in this pass lets its parent go on in the next frame.
      case Wait::Kind::Routine: due = !s->routine.current().routine.Running(); break;
      case Wait::Kind::Async: {
        const auto& op = s->routine.current().async;
        due = !op || op->IsDone();
        break;
      }
    }
    if (due) Resume(*s);
  }
}

void Engine::RunEndOfFrame() {
  // With phase_ at 4 the pass is 5: waits recorded up to now carry 4 or less and resume, while one
  // recorded during the pass carries 5 and stays for the next frame. The frame number is not
  // tested, so a wait begun earlier in this frame ends in it.
  const std::uint64_t pass = ++phase_;
  std::size_t n = slots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = slots_[i].get();
    if (!s->dead && s->kind == Wait::Kind::EndOfFrame && s->phase < pass) Resume(*s);
  }
  ++phase_;
}

std::size_t Engine::RoutineCount() const { return slots_.size() - dead_slots_; }

// --- delayed calls

InvokeId Engine::AddInvoke(Component* host, double seconds, std::function<void()> fn) {
  if (!host || host->destroyed_ || !fn) return 0;
  if (!(seconds >= 0.0)) seconds = 0.0;
  Invoke v;
  v.host = host;
  v.id = next_invoke_++;
  v.frame = Time::FrameCount();
  v.due = Time::TimeSinceStart() + seconds - kTimeSlack;
  v.fn = std::move(fn);
  invokes_.push_back(std::move(v));
  ++host->invoke_count_;
  return invokes_.back().id;
}

void Engine::CancelInvoke(Component* host, InvokeId id) {
  for (auto& v : invokes_) {
    if (v.id == id && v.host == host && !v.dead) {
      v.dead = true;
      v.fn = nullptr;
      ++dead_invokes_;
      --host->invoke_count_;
      return;
    }
  }
}

void Engine::CancelInvokesOf(Component* host) {
  for (std::size_t i = 0; i < invokes_.size() && host->invoke_count_ > 0; ++i) {
    Invoke& v = invokes_[i];
    if (v.host == host && !v.dead) {
      v.dead = true;
      v.fn = nullptr;
      ++dead_invokes_;
      --host->invoke_count_;
    }
  }
}

void Engine::RunInvokes() {
  const std::uint64_t frame = Time::FrameCount();
  const double now = Time::TimeSinceStart();
  std::size_t n = invokes_.size();
  // Walks in the order of adding, so two calls due in the same frame run in that order whatever
  // their due times.
  for (std::size_t i = 0; i < n; ++i) {
    Invoke& v = invokes_[i];
    if (v.dead || v.frame >= frame || now < v.due) continue;
    std::function<void()> fn = std::move(v.fn);
    // Marked and uncounted before the call, so that fn may destroy its host without the count
    // dropping twice.
    v.dead = true;
    ++dead_invokes_;
    --v.host->invoke_count_;
    fn();  // may add delayed calls: v is not touched after this
  }
}

std::size_t Engine::InvokeCount() const { return invokes_.size() - dead_invokes_; }

// --- objects

Object* Engine::AdoptRoot(std::unique_ptr<Object> obj) {
  Object* raw = obj.get();
  roots_.push_back(std::move(obj));
  return raw;
}

void Engine::QueueStart(Component* c) {
  if (c->start_queued_) return;
  c->start_queued_ = true;
  starts_.push_back(c);
}

void Engine::ForgetComponent(Component* c) {
  c->destroyed_ = true;
  c->enabled_ = false;
  if (c->frame_index_ >= 0) {
    // The hole keeps the other components' indices valid until Compact.
    frames_[static_cast<std::size_t>(c->frame_index_)] = nullptr;
    c->frame_index_ = -1;
    ++frame_holes_;
  }
  if (c->start_queued_) {
    std::replace(starts_.begin(), starts_.end(), c, static_cast<Component*>(nullptr));
    c->start_queued_ = false;
  }
  if (c->routine_count_ > 0) StopRoutinesOf(c);
  if (c->invoke_count_ > 0) CancelInvokesOf(c);
}

// Holds a reference, so an object requested twice or already gone is skipped later.
void Engine::RequestDestroy(Object* obj) { destroys_.emplace_back(obj); }

void Engine::DestroyNow(Object* obj) {
  obj->destroy_requested_ = true;
  obj->dying_ = true;
  // Deactivating first gives the components their OnDisable before destroyed_ is set.
  if (obj->active_in_hierarchy_) obj->Deactivate();
  // Pre-order, by index: a hook may add components or children, which then go too.
  std::vector<Object*> stack{obj};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->dying_ = true;
    o->destroy_requested_ = true;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      bool created = c->created_;
      // Detached before the hook, so routines and delayed calls asked for in OnDestroy are
      // refused.
      ForgetComponent(c);
      if (created) c->OnDestroy();
    }
    for (std::size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
  }
  auto& sib = obj->Siblings();
  // Looked up only now, since hooks may have changed the siblings. Erasing frees the object with
  // its subtree; obj dangles from here on.
  auto it = std::find_if(sib.begin(), sib.end(), [obj](const auto& p) { return p.get() == obj; });
  if (it != sib.end()) sib.erase(it);
}

void Engine::RunDestroys() {
  // Destroy hooks may ask for more destroys; they are handled in the same pass.
  for (std::size_t i = 0; i < destroys_.size(); ++i) {
    if (Object* o = destroys_[i].Get()) DestroyNow(o);
  }
  destroys_.clear();
}

// --- scenes

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
  for (auto& s : scenes_) {
    if (s.name == name) {
      s.builder = std::move(builder);
      return;
    }
  }
  scenes_.push_back({std::move(name), std::move(builder)});
}

bool Engine::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
}

void Engine::LoadScene(std::string name) {
  if (!HasScene(name)) {
    Log::Error("scene not found: " + name);
    return;
  }
  // Only noted: the switch comes at the end of a frame, and the last request wins.
  pending_scene_ = std::move(name);
  scene_requested_ = true;
}

void Engine::DontDestroyOnLoad(Object* object) {
  // Set on the root because a scene change spares or destroys whole root trees.
  if (object) object->Root()->persistent_ = true;
}

Object* Engine::FindObject(std::string_view name) const {
  std::vector<const Object*> stack;
  for (std::size_t i = roots_.size(); i-- > 0;) stack.push_back(roots_[i].get());
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    if (!o->active_in_hierarchy_) continue;
    if (o->name_ == name) return const_cast<Object*>(o);
    for (std::size_t i = o->children_.size(); i-- > 0;) stack.push_back(o->children_[i].get());
  }
  return nullptr;
}

void Engine::ApplySceneChange() {
  if (!scene_requested_) return;
  // Cleared before hooks and builder run, so a scene they request is kept for the next frame.
  scene_requested_ = false;
  std::string name = std::move(pending_scene_);
  pending_scene_.clear();
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
  if (it == scenes_.end()) return;
  std::vector<Ref<Object>> doomed;
  for (auto& r : roots_)
    if (!r->persistent_) doomed.emplace_back(r.get());
  for (auto& r : doomed)
    if (Object* o = r.Get()) DestroyNow(o);
  // Set between the two: destroy hooks still see the old name, the builder the new one.
  scene_name_ = name;
  auto builder = it->builder;  // the builder may register scenes
  if (builder) builder();
  // Comes after RunFrames of this frame, so the new components get OnStart now and their first
  // OnFrame in the next frame.
  RunStarts();
}

void Engine::Compact() {
  if (frame_holes_ > 0) {
    frames_.erase(std::remove(frames_.begin(), frames_.end(), nullptr), frames_.end());
    // In [A, null, B], B moves from 2 to 1 and its frame_index_ must follow, or ForgetComponent
    // would blank the wrong entry.
    for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i]->frame_index_ = static_cast<int>(i);
    frame_holes_ = 0;
  }
  if (dead_slots_ > 0) {
    // A dead slot still inside its step is kept and counted again below.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->dead && !s->running; }),
                 slots_.end());
    dead_slots_ = 0;
    for (auto& s : slots_)
      if (s->dead) ++dead_slots_;
  }
  if (dead_invokes_ > 0) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& v) { return v.dead; }),
                   invokes_.end());
    dead_invokes_ = 0;
  }
  frame_hooks_.erase(std::remove_if(frame_hooks_.begin(), frame_hooks_.end(), [](const auto& h) { return h.first == 0; }),
                     frame_hooks_.end());
}

}  // namespace engine
