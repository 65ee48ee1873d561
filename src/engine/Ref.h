// Weak handles to engine objects and components. Objects are owned by their parent
// (or the engine, for roots); everyone else keeps a Ref and asks Alive() before use,
// which is how a delayed call learns that the widget it animates has gone.
#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref may point to: a shared cell that holds the object's
// address while it lives and is cleared when it is freed.
class Trackable {
 public:
  Trackable() : life_(std::make_shared<const Trackable*>(this)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  const std::shared_ptr<const Trackable*>& life() const { return life_; }

 protected:
  ~Trackable() { *life_ = nullptr; }

 private:
  std::shared_ptr<const Trackable*> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : life_(p ? p->life() : nullptr), ptr_(p) {}  // NOLINT: implicit on purpose
  template <class U>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}  // NOLINT

  // True while the object has not been freed (a destroy request takes effect at the
  // end of the frame; until then the object is still alive).
  bool Alive() const { return life_ && *life_ != nullptr; }
  T* Get() const { return Alive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Alive(); }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<const Trackable*> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
