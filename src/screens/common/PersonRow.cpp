/*
 * Writes the text lines for a person, whether player, coach or referee, and fills the common list
 * row from them. FillPersonRow combines the name, InfoLine and head picture with a value chosen by
 * the caller. A missing configuration row or country leaves its part of the text empty.
 */
#include "screens/common/PersonRow.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "framework/TimeTool.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeData.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace screen {

// The kind selects the manager, since an id alone doesn't tell which one it belongs to. An unknown
// kind gives null.
FigureData* FigureOf(const ChiefData& chief, int kind, int id) {
  switch (kind) {
    case FigureKindPlayer:
      return chief.PlayerMgr().GetData(id);
    case FigureKindCoach:
      return chief.CoachMgr().GetData(id);
    case FigureKindJudge:
      return chief.JudgeMgr().GetData(id);
    default:
      return nullptr;
  }
}

// The concrete type decides the table: a player is described by place on the field, a coach or
// referee by kind.
std::string KindText(const FigureData& f) {
  const auto& conf = ConfManager::Instance();
  if (const auto* p = dynamic_cast<const PlayerData*>(&f)) {
    const PlayerPlace* row = conf.PlayerPlaces.Find(p->Place());
    return row ? LanguageTool::Get(row->name) : std::string();
  }
  if (const auto* c = dynamic_cast<const CoachData*>(&f)) {
    const CoachKind* row = conf.CoachKinds.Find(c->Kind());
    return row ? LanguageTool::Get(row->name) : std::string();
  }
  if (const auto* j = dynamic_cast<const JudgeData*>(&f)) {
    const JudgeKind* row = conf.JudgeKinds.Find(j->Kind());
    return row ? LanguageTool::Get(row->name) : std::string();
  }
  return std::string();
}

std::string InfoLine(const FigureData& f) {
  return std::to_string(f.Age()) + LanguageTool::Get("YearsDesc") + " " + KindText(f);
}

std::string AbilityLine(const FigureData& f) {
  return LabelValue("AbilityDesc", std::to_string(f.CA()) + "/" + std::to_string(f.PA()));
}

std::string LevelLine(const FigureData& f) {
  const FigureLevel* row = ConfManager::Instance().FigureLevels.Find(f.Level());
  // Without a level row only the impact remains, as in "(120)".
  return (row ? LanguageTool::Get(row->name) : std::string()) + "(" + std::to_string(f.Impact()) + ")";
}

std::string BirthLine(const FigureData& f) {
  // Birth is a yyyymmdd number: 19980305 gives 1998, 3 and 5, without leading zeros.
  const int b = f.Birth();
  return Format("BirthDesc", {std::to_string(b / 10000), std::to_string(b / 100 % 100), std::to_string(b % 100)});
}

std::string CntryName(int cntry) {
  ChiefData* chief = Chief();
  const CntryData* c = chief ? chief->CntryMgr().GetData(cntry) : nullptr;
  return c ? LanguageTool::Get(c->Name()) : std::string();
}

std::string NativeLine(const FigureData& f) {
  std::string text = f.CntryData() ? LanguageTool::Get(f.CntryData()->Name()) : std::string();
  // The city follows the country directly, with no separator; either may be absent.
  if (const CityData* city = f.CityData()) text += LanguageTool::Get(city->Name());
  return text;
}

void FillPersonRow(engine::Object* row, std::size_t index, const FigureData& f, const std::string& value) {
  // The index is handed on to the kit row along with the texts, and HeadSprite supplies the
  // unknown picture when the icon has no file.
  kit::FillRow(row, index, DescribeTool::GetNameDesc(f.Name()), InfoLine(f), value, HeadSprite(f.Icon()));
}

}  // namespace screen
