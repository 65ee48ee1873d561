#include "framework/DeviceTool.h"

#include "engine/Device.h"
#include "engine/Prefs.h"

std::string DeviceTool::UniqueCode() {
  engine::PrefStore& store = engine::Prefs::Store();
  if (store.HasKey(kUniqueIdentKey)) return store.GetString(kUniqueIdentKey);
  std::string code = engine::Device::UniqueIdentifier();
  store.SetString(kUniqueIdentKey, code);
  store.Save();
  return code;
}
