#include "channel/Frm/QzrFrmHandler.h"

#include "channel/Plat/PlatGeneric.h"

namespace chnl {

void QzrFrmHandler::Init(const JsonValue& settings) {
  url = SettingText(settings, "url");
  Back();
}

void QzrFrmHandler::Call() {
  PlatGeneric::OpenUrl(url);
  Back();
}

}  // namespace chnl
