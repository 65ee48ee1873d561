// The statistics service: starts the analytics SDK with the channel's key and id and
// forwards events and page visits to it. Inside the development environment it only
// reports back.
#pragma once

#include "channel/Base/ServHandler.h"

namespace chnl {

class UmengStatHandler : public StatHandler {
 public:
  void AppendStat(const std::string& key) override;
  void AppendStat(const std::string& key, std::int32_t value) override;
  void AppendStat(const std::string& key, const std::string& value) override;
  void OpenPanel(const std::string& name) override;
  void ClosePanel(const std::string& name) override;

 protected:
  void Init(const JsonValue& settings) override;
};

}  // namespace chnl
