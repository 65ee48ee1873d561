// A process-wide instance created on first access and kept for the life of the process.
#pragma once

template <typename T>
class SingleObject {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};
