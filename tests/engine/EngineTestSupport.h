// Helpers shared by the engine tests: a component that records its hooks.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  int frames = 0;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnFrame(float) override {
    ++frames;
    Note("frame");
  }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) { journal_->push_back(tag_ + ":" + what); }
  Journal* journal_;
  std::string tag_;
};

// A component with no hooks, to host routines and delayed calls.
class Host : public engine::Component {};

}  // namespace engine_test
