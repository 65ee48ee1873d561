// A process-wide pool of reusable objects of one type, last in first out.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A factory of new objects.
template <typename T>
using ObjectEvent = std::function<std::unique_ptr<T>()>;

template <typename T>
class ObjectPool {
 public:
  static ObjectPool& Instance() {
    static ObjectPool pool;
    return pool;
  }

  // The object returned most recently, or a new one.
  std::unique_ptr<T> Alloc() {
    if (auto obj = Pop()) return obj;
    return std::make_unique<T>();
  }
  // The object returned most recently, else the factory's, else null.
  std::unique_ptr<T> Alloc(const ObjectEvent<T>& func) {
    if (auto obj = Pop()) return obj;
    return func ? func() : nullptr;
  }

  void Deloc(std::unique_ptr<T> obj) {
    if (obj) _object_stack.push_back(std::move(obj));
  }
  // Returns every object of the sequence in order; empty holders are skipped so that
  // Alloc never hands out null from a non-empty pool.
  void Deloc(std::vector<std::unique_ptr<T>>&& objs) {
    for (auto& obj : objs) Deloc(std::move(obj));
    objs.clear();
  }

  std::size_t Count() const { return _object_stack.size(); }

 private:
  std::unique_ptr<T> Pop() {
    if (_object_stack.empty()) return nullptr;
    auto obj = std::move(_object_stack.back());
    _object_stack.pop_back();
    return obj;
  }

  std::vector<std::unique_ptr<T>> _object_stack;
};
