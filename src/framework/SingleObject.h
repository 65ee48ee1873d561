// A process-wide instance created on first access and kept for the life of the process.
#pragma once

template <typename T>
class SingleObject {
 public:
  // Read in the hottest loops (the configuration tables): the construction stays out of
  // line, so that what is inlined is the check of the initialised reference alone.
  static T& Instance() {
    static T& instance = Make();
    return instance;
  }

 private:
  [[gnu::noinline]] static T& Make() {
    static T instance;
    return instance;
  }
};
