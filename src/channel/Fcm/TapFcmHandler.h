// Anti-addiction check of another distribution platform: its SDK's compliance module,
// started once with the client id and token; each Call starts a check for the login
// identity. Code 500 lets the player play; 1000, 1100 and 9002 quit the app.
#pragma once

#include "channel/Base/ServHandler.h"
#include "channel/Fcm/FcmSdk.h"

namespace chnl {

class TapFcmHandler : public FcmHandler {
 public:
  std::string token;
  // The compliance callback's work, on the main thread.
  void OnCompliance(int code, const std::string& message);

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;
  void InitSDK();
};

}  // namespace chnl
