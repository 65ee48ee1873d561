// Anti-addiction check of one game platform: the platform's single-player compliance
// SDK decides whether the player may play. The step that calls it ends on success;
// refusal codes 2001 to 2005 quit the app.
#pragma once

#include <memory>

#include "channel/Base/ServHandler.h"
#include "channel/Fcm/FcmSdk.h"
#include "engine/Ref.h"

namespace chnl {

class HykbFcmHandler : public FcmHandler {
 public:
  // The SDK's listener. It may be called on the SDK's own thread, so it only posts the
  // answer to the main thread, where the handler acts (if it still exists).
  class HykbFcmListenerProxy : public HykbListener {
   public:
    explicit HykbFcmListenerProxy(HykbFcmHandler* h) : handler(h) {}
    void OnSucceed(const std::string& user) override;
    void OnFailed(int code, const std::string& message) override;
    engine::Ref<HykbFcmHandler> handler;
  };

 protected:
  void Init(const JsonValue& settings) override;
  void Call() override;

 private:
  void Succeeded();
  void Failed(int code);
};

}  // namespace chnl
