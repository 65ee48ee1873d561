// A service without behaviour: it never reports back. The flow runner counts it as
// reported on its behalf, so a step naming it still ends.
#pragma once

#include "channel/Base/ServHandler.h"

namespace chnl {

class QzrSndHandler : public SndHandler {
 protected:
  void Init(const JsonValue&) override {}
  void Call() override {}
};

}  // namespace chnl
