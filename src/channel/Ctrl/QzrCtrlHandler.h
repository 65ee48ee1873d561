// The control service: remote switches (payments, adverts, sharing) and the save and
// ranking addresses for this game and channel.
#pragma once

#include "channel/Base/ServHandler.h"

namespace chnl {

class QzrCtrlHandler : public CtrlHandler {
 protected:
  void Init(const JsonValue& settings) override;
  void Parse(const std::string& text) override;
};

}  // namespace chnl
