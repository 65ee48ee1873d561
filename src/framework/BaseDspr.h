// The dispatcher base: hands the first pending event of the root's queue to the handler
// registered under its name. An accepted event stays first in the queue until its
// handler finishes, so nothing else is dispatched meanwhile; an event nobody takes is
// removed and its name logged as an error.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/BaseData.h"
#include "framework/IEventDspr.h"
#include "framework/Ordered.h"

class BaseDspr : public IEventDspr<BaseData> {
 public:
  using Handler = std::shared_ptr<EventHdlr<BaseData>>;

  explicit BaseDspr(BaseData* main) : main(main) {}

  // True when an event is pending.
  bool Enable() const;
  // True when a handler took the first event (it stays first); false when the event
  // was removed, so the caller may dispatch the next one at once.
  bool Dispatch();

  Handler GetHandler(std::string_view name) const override;
  void RegHandler(std::string_view name, Handler handler) override;
  void URegHandler(std::string_view name) override;

 protected:
  BaseData* const main;
  OrderedMap<std::string, Handler> handlers;
};
