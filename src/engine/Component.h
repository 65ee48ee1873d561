// Behaviour attached to an Object. The engine calls the hooks in this order:
//   OnCreate   once, when the object is first active in the hierarchy: inside the
//              SetActive(true) or AddComponent call that makes it so;
//   OnEnable   right after OnCreate and on every later activation; OnDisable on
//              every deactivation (and before OnDestroy when the object was active);
//   OnStart    once, before the first frame in which the component is active (for a
//              scene being loaded: after the whole scene was built);
//   OnFrame    every frame while active, after OnStart;
//   OnDestroy  when the object is destroyed (at the end of the frame of the request).
// A component also hosts routines and delayed calls; they stop with it (routines
// also end when the object is deactivated).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Object;
class Engine;

using InvokeId = std::uint64_t;

class Component : public Trackable {
 public:
  Component() = default;
  virtual ~Component();

  Object* object() const { return object_; }
  // The object is active in the hierarchy and the component not destroyed.
  bool IsActive() const;
  bool Started() const { return started_; }

  // Runs r's first step inside this call, then hands it to the scheduler. On an
  // inactive object nothing runs: a warning is logged and the handle is empty.
  RoutineHandle StartRoutine(Routine r);
  // Ends the routine without resuming it again (it may be one of another component).
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls fn once, `seconds` later on the virtual clock (at the earliest in the
  // next frame), also while the object is inactive. Cancelled when this component
  // is destroyed. 0 (and no call) when the component is already destroyed.
  InvokeId Invoke(double seconds, std::function<void()> fn);
  void CancelInvoke(InvokeId id);
  void CancelInvokes();

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFrame(float dt) { (void)dt; }
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Engine;

  Object* object_ = nullptr;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool wants_frame_ = true;
  bool destroyed_ = false;
  int frame_index_ = -1;  // place in the engine's per-frame list, -1 when absent
  int routine_count_ = 0;
  int invoke_count_ = 0;
};

}  // namespace engine
