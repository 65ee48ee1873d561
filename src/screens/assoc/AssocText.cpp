#include "screens/assoc/AssocText.h"

#include <cmath>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "engine/Log.h"
#include "shell/TipsControl.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/TyconData.h"
#include "world/place/CityData.h"
#include "world/season/DataManager.h"
#include "world/union/CntryData.h"

namespace assoc {

ChiefData& Root() { return DataManager::Instance().Chief(); }

CntryData* Master() { return Root().Master(); }

std::optional<int> ParamInt(const JsonObjectPtr& param, std::string_view key) {
  const JsonValue* v = param ? param->Find(key) : nullptr;
  if (!v || !v->IsInt()) return std::nullopt;
  return static_cast<int>(v->AsInt());
}

JsonObjectPtr DataParam(int id) {
  auto p = JsonObject::Make();
  p->Set("data", id);
  return p;
}

std::string Amount(std::int64_t value) {
  const CntryData* master = Master();
  const int ascii = master ? master->Ascii() : 0;
  if (auto text = DescribeTool::AddUnitDesc(value, ascii, 2)) return *text;
  // At or above the fourth power of the base: whole numbers of the highest unit word.
  const AcsiiInfo* info = ConfManager::Instance().AcsiiInfos.Find(ascii);
  const std::string* unit = info ? info->units.Find(3) : nullptr;
  const double divisor = std::pow(static_cast<double>(ascii), 3.0);
  if (!unit || divisor < 1.0) return std::to_string(value);
  const double shown = std::trunc(static_cast<double>(value) / divisor);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", shown);
  return buf + LanguageTool::Get(*unit);
}

std::string SeatLine(const CityData* city) {
  const CntryData* cntry = city ? city->CntryData() : nullptr;
  return DescribeTool::Format(Get("SeatDesc"),
                              {cntry ? Get(cntry->Name()) : std::string(), city ? Get(city->Name()) : std::string()});
}

std::string OwnerLine(const ClubData& club) {
  const int tycon = club.Fiscal().Tycon();
  const auto& kinds = ConfManager::Instance().ClubKinds;
  if (tycon > 0) {
    const ClubKind* row = kinds.Find(ClubKindTycon);
    const TyconData* owner = club.Main()->TyconMgr().GetData(tycon);
    return DescribeTool::Format(row ? Get(row->desc) : std::string(), {owner ? Get(owner->Name()) : std::string()});
  }
  if (tycon < 0) {
    const ClubKind* row = kinds.Find(ClubKindMember);
    return DescribeTool::Format(row ? Get(row->desc) : std::string(), {std::to_string(-static_cast<std::int64_t>(tycon))});
  }
  return Get("UnkownOwner");
}

void Toast(const std::string& text) {
  if (TipsControl* tips = TipsControl::Instance()) {
    tips->Append(text);
  } else {
    engine::Log::Info("toast: " + text);
  }
}

}  // namespace assoc

#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"

namespace assoc {

std::string PlaceName(const FigureData& figure) {
  const auto& conf = ConfManager::Instance();
  if (const auto* p = dynamic_cast<const PlayerData*>(&figure)) return RowName(conf.PlayerPlaces, p->Place());
  if (const auto* c = dynamic_cast<const CoachData*>(&figure)) return RowName(conf.CoachKinds, c->Kind());
  if (const auto* j = dynamic_cast<const JudgeData*>(&figure)) return RowName(conf.JudgeKinds, j->Kind());
  return std::string();
}

std::string KindText(int type) { return RowName(ConfManager::Instance().FigureKinds, type); }

std::string HeadSprite(const FigureData& figure) { return "Sprite/Head/" + std::to_string(figure.Icon()); }

}  // namespace assoc
