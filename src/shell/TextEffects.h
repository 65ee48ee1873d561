// Text effects for the scenes: a text that floats up and vanishes (TextFloat), a queued
// marquee (TextRoll) and a typewriter (TextWrite). Each works on a child text "Text".
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

class TextFloat : public engine::Component {
 public:
  float FloatDist = 200;
  float FloatTime = 2;

  void Show(const std::string& text);

 protected:
  void OnCreate() override;

 private:
  engine::ui::Text* show_text = nullptr;
  engine::Vec3 start_pos;
  bool has_start_ = false;
};

class TextRoll : public engine::Component {
 public:
  float RollDist = 1200;
  float RollTime = 1;
  float StopTime = 3;

  void Show(const std::string& text);
  std::size_t QueueCount() const { return show_queue.size(); }

 protected:
  void OnCreate() override;

 private:
  void ShowNext();
  void Leave();
  engine::ui::Text* TextWidget();

  engine::ui::Text* show_text = nullptr;
  std::deque<std::string> show_queue;
};

class TextWrite : public engine::Component {
 public:
  float WriteInter = 0.1f;

  void Show(const std::string& text, std::function<void()> end = nullptr);

 private:
  engine::Routine Write();
  engine::ui::Text* TextWidget();

  engine::ui::Text* show_text = nullptr;
  std::u32string text_;
  std::size_t written_ = 0;
  std::function<void()> end_;
  engine::RoutineHandle task_;
};
