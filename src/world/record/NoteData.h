// One news entry: its date, the language key of its text and the texts put into it.
// The game root keeps the world's news log of these, and every person a log of his own.
#pragma once

#include <string>
#include <vector>

#include "framework/SaveData.h"

class NoteData final : public SaveData {
 public:
  NoteData() = default;
  NoteData(int time, std::string desc, std::vector<std::string> args) { Init(time, std::move(desc), std::move(args)); }

  // Stores the three; the argument list is taken over, not copied.
  void Init(int time, std::string desc, std::vector<std::string> args);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  // Two lines: the date through the "TimeDesc" format, then the entry's own text.
  std::string ToString() const;

  int Time() const { return time_; }
  const std::string& Desc() const { return desc_; }
  const std::vector<std::string>& Args() const { return args_; }

 private:
  int time_ = 0;
  std::string desc_;
  std::vector<std::string> args_;
};
