/*
 * Requests the switches at Init and stores them only when the whole reply can be read; until then
 * ctrl_data keeps its earlier values.
 */
#include "channel/Ctrl/QzrCtrlHandler.h"

#include <exception>

#include "channel/Base/LogTool.h"

namespace chnl {
namespace {

// Above zero is on: 1 gives true, 0 and -1 give false. Text that is no integer throws, which drops
// the whole reply.
bool Flag(const JsonValue& data, std::string_view name) {
  auto value = ParseInt32(TextOf(data, name));
  if (!value) throw JsonError("flag " + std::string(name) + " is not an integer");
  return *value > 0;
}

}  // namespace

void QzrCtrlHandler::Init(const JsonValue& settings) {
  url = SettingText(settings, "url");
  StartGet(url + GameChnlQuery());
}

void QzrCtrlHandler::Parse(const std::string& text) {
  try {
    JsonValue reply = JsonTool::jsonDecode(text);
    const JsonValue* data = reply.Find("data");
    if (!data || !data->IsTable()) return;
    // One missing member is enough to ignore the reply, without a log line.
    for (const char* name : {"pay_flag", "ads_flag", "shr_flag", "save_url", "rank_url"}) {
      if (!data->Has(name)) return;
    }
    bool pay = Flag(*data, "pay_flag");
    bool ads = Flag(*data, "ads_flag");
    bool shr = Flag(*data, "shr_flag");
    std::string save = TextOf(*data, "save_url");
    std::string rank = TextOf(*data, "rank_url");
    // Set comes last, so an exception while reading cannot leave a mix of old and new values.
    ctrl_data.Set(pay, ads, shr, std::move(save), std::move(rank));
  } catch (const std::exception& e) {
    LogTool::Error(std::string("QzrCtrlHandler.Parse: ") + e.what());
  }
}

}  // namespace chnl
