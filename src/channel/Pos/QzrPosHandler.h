// The position service: asks the maker's position endpoint for the device's address,
// city, region and country. The country picks the per-country settings of the
// services initialised after it.
#pragma once

#include "channel/Base/ServHandler.h"

namespace chnl {

class QzrPosHandler : public PosHandler {
 protected:
  void Init(const JsonValue& settings) override;
  void Parse(const std::string& text) override;
};

}  // namespace chnl
