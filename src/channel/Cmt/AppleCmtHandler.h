// The app-rating service: keeps its key and otherwise only reports back.
#pragma once

#include <optional>

#include "channel/Base/ServHandler.h"

namespace chnl {

class AppleCmtHandler : public CmtHandler {
 public:
  // None when the setting is absent or not a text.
  std::optional<std::string> rating_key;

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override { Back(); }
};

}  // namespace chnl
