// Rows of the assistant's help entries and first-run guide lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A help entry; question and answer are shown as they stand.
struct AssistTip {
  std::string q;
  std::string a;

  AssistTip() = default;
  explicit AssistTip(const JsonObject* table);
};

// A line of the first-run guide of a country; `talk` is a language key.
struct AssistTalk {
  int cntry = 0;
  int index = 0;
  std::string talk;

  AssistTalk() = default;
  explicit AssistTalk(const JsonObject* table);
};
