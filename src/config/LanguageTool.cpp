/*
 * Looks texts up in ConfManager's LangInfos and picks the column by the shared `kind`, which is 1
 * until Init or Set replaces it. Get returns a copy, so text fetched earlier does not follow a
 * later change.
 */
#include "config/LanguageTool.h"

#include "config/ConfManager.h"
#include "engine/Prefs.h"

int LanguageTool::kind = 1;
const std::string LanguageTool::save = "Language";

void LanguageTool::Init() {
  auto& store = engine::Prefs::Store();
  if (store.HasKey(save)) kind = store.GetInt(save, kind);
}

void LanguageTool::Set(int value) {
  kind = value;
  auto& store = engine::Prefs::Store();
  store.SetInt(save, value);
  store.Save();
}

std::string LanguageTool::Get(std::string_view key) {
  const LangInfo* row = ConfManager::Instance().LangInfos.Find(std::string(key));
  if (!row) return std::string(key);
  if (kind == 1) return row->schinese;
  if (kind == 2) return row->tchinese;
  return std::string(key);
}
