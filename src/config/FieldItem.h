// Rows of grounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A ground.
struct FieldItem : ItemObject {
  int load = 0;
  int omain = 0;
  int owner = 0;
  int status = 0;
  int ceiling = 0;
  int soilhot = 0;
  int capacity = 0;

  FieldItem() = default;
  explicit FieldItem(const JsonObject* table);
};

// A kind of ground owner.
struct FieldMain {
  int main = 0;
  std::string name;

  FieldMain() = default;
  explicit FieldMain(const JsonObject* table);
};

// A ground status.
struct FieldState {
  int state = 0;
  std::string name;

  FieldState() = default;
  explicit FieldState(const JsonObject* table);
};
