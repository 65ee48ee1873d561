/*
 * Requests the configured address and copies the four texts of the reply into pos_data.
 */
#include "channel/Pos/QzrPosHandler.h"

#include <exception>

#include "channel/Base/LogTool.h"

namespace chnl {

void QzrPosHandler::Init(const JsonValue& settings) {
  url = SettingText(settings, "url");
  StartGet(url);
}

void QzrPosHandler::Parse(const std::string& text) {
  try {
    JsonValue reply = JsonTool::jsonDecode(text);
    if (!reply.IsTable()) return;
    // All or nothing: a reply without "region", say, leaves pos_data as it was.
    if (!reply.Has("ip") || !reply.Has("city") || !reply.Has("region") || !reply.Has("country")) return;
    std::string ip = TextOf(reply, "ip");
    std::string city = TextOf(reply, "city");
    std::string area = TextOf(reply, "region");
    std::string cnty = TextOf(reply, "country");
    // Set comes after all four reads, so an exception in one of them changes nothing.
    pos_data.Set(std::move(ip), std::move(city), std::move(area), std::move(cnty));
  } catch (const std::exception& e) {
    LogTool::Error(std::string("QzrPosHandler.Parse: ") + e.what());
  }
}

}  // namespace chnl
