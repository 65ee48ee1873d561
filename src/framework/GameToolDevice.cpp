#include "framework/GameToolDevice.h"

#include "engine/Device.h"
#include "engine/Prefs.h"
#include "framework/DeviceTool.h"
#include "framework/GameToolRandom.h"

namespace GameTool {

namespace {
std::string CodeOf(int number) {
  return DeviceTool::UniqueCode() + "_" + engine::Device::AppIdentifier() + "_" + std::to_string(number);
}
}  // namespace

std::string UserCode() {
  engine::PrefStore& store = engine::Prefs::Store();
  if (!store.HasKey(kUserIdentKey)) return NewUser();
  return CodeOf(store.GetInt(kUserIdentKey));
}

std::string NewUser() {
  int number = Random(10000, 99999);
  engine::PrefStore& store = engine::Prefs::Store();
  store.SetInt(kUserIdentKey, number);
  store.Save();
  return CodeOf(number);
}

}  // namespace GameTool
