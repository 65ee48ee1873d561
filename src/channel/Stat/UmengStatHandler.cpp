/*
 * Starts the shared StatSdk from the service's settings and passes events and page visits on to
 * it. Each call asks StatSdk::Current anew, so an SDK installed later gets the calls that follow.
 */
#include "channel/Stat/UmengStatHandler.h"

#include <exception>

#include "channel/Base/LogTool.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Plat/PlatGeneric.h"
#include "channel/Stat/StatSdk.h"

namespace chnl {

void UmengStatHandler::Init(const JsonValue& settings) {
  if (AppEnv::IsEditor()) {
    Back();
    return;
  }
  try {
    key = TextOf(settings, "key");
    // Without a chnl_ctrl the channel id is sent as 0.
    StatSdk::Current().Start(key, std::to_string(chnl_ctrl ? chnl_ctrl->Chnl() : 0));
  } catch (const std::exception& e) {
    LogTool::Error(std::string("UmengStatHandler.Init: ") + e.what());
  }
  // Reported also after a failed start, so the flow goes on.
  Back();
}

void UmengStatHandler::AppendStat(const std::string& id) {
  if (!AppEnv::IsEditor()) StatSdk::Current().Event(id);
}
// The number travels as a label: 5 arrives as the text "5", through the same Event overload that
// text values use.
void UmengStatHandler::AppendStat(const std::string& id, std::int32_t value) {
  if (!AppEnv::IsEditor()) StatSdk::Current().Event(id, std::to_string(value));
}
void UmengStatHandler::AppendStat(const std::string& id, const std::string& value) {
  if (!AppEnv::IsEditor()) StatSdk::Current().Event(id, value);
}
void UmengStatHandler::OpenPanel(const std::string& name) {
  if (!AppEnv::IsEditor()) StatSdk::Current().PageBegin(name);
}
void UmengStatHandler::ClosePanel(const std::string& name) {
  if (!AppEnv::IsEditor()) StatSdk::Current().PageEnd(name);
}

}  // namespace chnl
