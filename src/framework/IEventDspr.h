// The handler registry of a dispatcher over the root T.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/EventHdlr.h"

template <typename T>
class IEventDspr {
 public:
  virtual ~IEventDspr() = default;
  virtual std::shared_ptr<EventHdlr<T>> GetHandler(std::string_view name) const = 0;
  virtual void RegHandler(std::string_view name, std::shared_ptr<EventHdlr<T>> handler) = 0;
  virtual void URegHandler(std::string_view name) = 0;
};
