/*
 * Turns the class name from a channel description into a function that adds that handler to an
 * object. One array serves both lookup and registration, so a factory put in by Register is what
 * later Find calls return.
 */
#include <array>
#include <utility>

#include "channel/Ads/CsjUnAdsHandler.h"
#include "channel/Agrt/QzrAgrtHandler.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Cmt/AppleCmtHandler.h"
#include "channel/Cred/QzrCredHandler.h"
#include "channel/Ctrl/QzrCtrlHandler.h"
#include "channel/Fcm/HykbFcmHandler.h"
#include "channel/Fcm/TapFcmHandler.h"
#include "channel/Frm/QzrFrmHandler.h"
#include "channel/Link/QzrLinkHandler.h"
#include "channel/Log/QzrLogHandler.h"
#include "channel/Pbz/QzrPbzHandler.h"
#include "channel/Pos/QzrPosHandler.h"
#include "channel/Rec/QzrRecHandler.h"
#include "channel/Snd/QzrSndHandler.h"
#include "channel/Stat/UmengStatHandler.h"
#include "channel/Upd/QzrUpdHandler.h"

namespace chnl {
namespace {

// Each T gives a plain function of the Factory type, so the table needs no captured state.
template <class T>
ServHandler* Make(engine::Object* host) {
  return host->AddComponent<T>();
}

// The names view string literals, which last as long as the program; Register stores only the
// factory, not its caller's name.
struct Entry {
  std::string_view name;
  HandlerTable::Factory factory;
};

// Every handler class a channel description may name.
std::array<Entry, 16>& Table() {
  // The size must follow the rows: too many do not compile, while too few leave entries with an
  // empty name and a null factory, which an empty name would match.
  static std::array<Entry, 16> table = {{
      {"CsjUnAdsHandler", &Make<CsjUnAdsHandler>},
      {"QzrAgrtHandler", &Make<QzrAgrtHandler>},
      {"AppleCmtHandler", &Make<AppleCmtHandler>},
      {"QzrCredHandler", &Make<QzrCredHandler>},
      {"QzrCtrlHandler", &Make<QzrCtrlHandler>},
      {"HykbFcmHandler", &Make<HykbFcmHandler>},
      {"TapFcmHandler", &Make<TapFcmHandler>},
      {"QzrFrmHandler", &Make<QzrFrmHandler>},
      {"QzrLinkHandler", &Make<QzrLinkHandler>},
      {"QzrLogHandler", &Make<QzrLogHandler>},
      {"QzrPbzHandler", &Make<QzrPbzHandler>},
      {"QzrPosHandler", &Make<QzrPosHandler>},
      {"QzrRecHandler", &Make<QzrRecHandler>},
      {"QzrSndHandler", &Make<QzrSndHandler>},
      {"UmengStatHandler", &Make<UmengStatHandler>},
      {"QzrUpdHandler", &Make<QzrUpdHandler>},
  }};
  return table;
}

}  // namespace

// Looks at the name alone, so it is true even where Find gives null because the factory is null.
bool HandlerTable::Known(std::string_view name) {
  for (const auto& e : Table()) {
    if (e.name == name) return true;
  }
  return false;
}

HandlerTable::Factory HandlerTable::Find(std::string_view name) {
  for (const auto& e : Table()) {
    if (e.name == name) return e.factory;
  }
  return nullptr;
}

// Replaces the factory of a listed name and affects only handlers made afterwards. An unlisted
// name is refused, not added.
bool HandlerTable::Register(std::string_view name, Factory factory) {
  for (auto& e : Table()) {
    if (e.name == name) {
      e.factory = factory;
      return true;
    }
  }
  return false;
}

}  // namespace chnl
