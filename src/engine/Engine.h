// The engine: owns the object tree, the scheduler of routines and delayed calls, the
// virtual clock, the scenes and the HTTP client, and runs the frames. One engine
// exists at a time (Engine::Instance()); tests make their own.
//
// Every frame runs, in this order, identically headless and windowed:
//   input hook -> pending OnStart -> OnFrame -> HTTP poll -> due routines, then due
//   delayed calls -> frame hooks (UI tweens) -> end-of-frame waits -> deferred
//   destroys -> requested scene change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Engine {
 public:
  Engine();
  // Destroys every object (OnDisable/OnDestroy run) and ends every routine.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; Current() is null when there is none.
  static Engine& Instance();
  static Engine* Current();

  // --- frames
  // Headless: one frame of exactly dt seconds, no sleeping.
  void Step(float dt);
  // Runs `frames` headless frames of dt each.
  void Steps(int frames, float dt);
  // Windowed: one frame of the measured time since the previous one (at most 0.25 s).
  void StepRealtime();
  // Sleeps until the next frame is due at the target frame rate.
  void WaitForNextFrame();
  // Windowed loop: StepRealtime, after_frame (drawing; false ends the loop), limiter,
  // until after_frame says stop or RequestQuit was called.
  void Run(const std::function<bool()>& after_frame);
  void SetFrameRate(int frames_per_second);
  int FrameRate() const;
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // Called first in every frame (the window polls its input here).
  void SetInputHook(std::function<void()> hook) { input_hook_ = std::move(hook); }
  // Called every frame after routines and delayed calls, in the order added.
  int AddFrameHook(std::function<void(float dt)> hook);
  void RemoveFrameHook(int id);

  // --- scenes
  // A builder creates the scene's roots; it runs inside the scene change.
  void RegisterScene(std::string name, std::function<void()> builder);
  bool HasScene(std::string_view name) const;
  // Applied at the end of the current frame: every root not kept by DontDestroyOnLoad
  // is destroyed, the builder runs, then the new components' OnStart. An unknown name
  // is logged and changes nothing.
  void LoadScene(std::string name);
  const std::string& SceneName() const { return scene_name_; }
  // Keeps the object's root across scene changes.
  void DontDestroyOnLoad(Object* object);
  // The first active object with that name, depth first through the active roots.
  Object* FindObject(std::string_view name) const;
  std::size_t RootCount() const { return roots_.size(); }
  Object* GetRoot(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

  HttpClient& Http() { return *http_; }

  // Scheduler figures (for tests and benchmarks).
  std::size_t RoutineCount() const;
  std::size_t InvokeCount() const;
  // Components stepped every frame (only those that override OnFrame are).
  std::size_t FrameComponentCount() const { return frames_.size() - frame_holes_; }

 private:
  friend class Object;
  friend class Component;
  struct Invoke;
  struct Scene;

  void Frame(float dt);
  void RunStarts();
  void RunFrames(float dt);
  void RunRoutines();
  void RunInvokes();
  void RunFrameHooks(float dt);
  void RunEndOfFrame();
  void RunDestroys();
  void ApplySceneChange();
  void Compact();

  // Object and component bookkeeping.
  Object* AdoptRoot(std::unique_ptr<Object> obj);
  void QueueStart(Component* c);
  void Started(Component* c);
  void ForgetComponent(Component* c);
  void DestroyNow(Object* obj);
  void RequestDestroy(Object* obj);

  // Scheduler.
  RoutineHandle StartRoutine(Component* host, Routine r);
  void StopRoutine(const std::shared_ptr<RoutineSlot>& slot);
  void StopRoutinesOf(Component* host);
  bool Resume(RoutineSlot& slot);
  void Record(RoutineSlot& slot);
  InvokeId AddInvoke(Component* host, double seconds, std::function<void()> fn);
  void CancelInvoke(Component* host, InvokeId id);
  void CancelInvokesOf(Component* host);

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> starts_;
  std::vector<Component*> frames_;
  std::size_t frame_holes_ = 0;
  std::vector<std::shared_ptr<RoutineSlot>> slots_;
  std::size_t dead_slots_ = 0;
  std::vector<Invoke> invokes_;
  std::size_t dead_invokes_ = 0;
  InvokeId next_invoke_ = 1;
  std::vector<Ref<Object>> destroys_;
  std::deque<std::pair<int, std::function<void(float)>>> frame_hooks_;
  int next_hook_ = 1;
  std::function<void()> input_hook_;
  std::vector<Scene> scenes_;
  std::string scene_name_;
  std::string pending_scene_;
  bool scene_requested_ = false;
  std::unique_ptr<HttpClient> http_;
  std::uint64_t phase_ = 0;  // counts scheduler phases, to tell this pass from the last
  double last_realtime_ = -1.0;
  double next_frame_due_ = 0.0;
  bool quit_ = false;
  bool in_frame_ = false;
};

// Scene calls in the form the game's code reads best; they act on Engine::Instance().
class SceneManager {
 public:
  static void LoadScene(std::string name) { Engine::Instance().LoadScene(std::move(name)); }
  static const std::string& SceneName() { return Engine::Instance().SceneName(); }
  static void DontDestroyOnLoad(Object* object) { Engine::Instance().DontDestroyOnLoad(object); }
  static Object* FindObject(std::string_view name) { return Engine::Instance().FindObject(name); }
};

}  // namespace engine
