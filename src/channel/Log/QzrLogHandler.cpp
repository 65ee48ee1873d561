#include "channel/Log/QzrLogHandler.h"

#include <random>

#include "channel/Plat/PlatGeneric.h"
#include "engine/Prefs.h"

namespace chnl {
namespace {

std::string RandomIdentifier() {
  static const char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(kHex[device() & 15u]);
  return id;
}

}  // namespace

void QzrLogHandler::Init(const JsonValue& settings) {
  save_key = SettingText(settings, "save");
  Back();
}

void QzrLogHandler::Call() {
  auto& prefs = engine::Prefs::Store();
  std::string id;
  if (!save_key.empty() && prefs.HasKey(save_key)) id = prefs.GetString(save_key);
  if (id.empty()) {
    id = RandomIdentifier();
    if (!save_key.empty()) {
      prefs.SetString(save_key, id);
      prefs.Save();
    }
  }
  log_data.Set("", "", "", id, id + "_" + AppEnv::PackageId(), id + "_" + AppEnv::CompanyName());
  Back();
}

}  // namespace chnl
