// The forum service: opens the forum's address in the system browser.
#pragma once

#include "channel/Base/ServHandler.h"

namespace chnl {

class QzrFrmHandler : public FrmHandler {
 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
};

}  // namespace chnl
