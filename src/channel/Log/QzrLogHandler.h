// The local login: a stable identity for this install, with no server. The id is
// made once (random, never the machine's own id) and kept in the preference store.
#pragma once

#include "channel/Base/ServHandler.h"

namespace chnl {

class QzrLogHandler : public LogHandler {
 public:
  std::string save_key;

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
};

}  // namespace chnl
