#include "screens/common/ClubRow.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/common/Kit.h"
#include "screens/common/ScreenData.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/TyconData.h"
#include "world/match/MatchData.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace screen {

std::string SeatLine(const CityData* city) {
  if (!city) return std::string();
  const CntryData* cntry = city->CntryData();
  return Format("SeatDesc", {cntry ? LanguageTool::Get(cntry->Name()) : std::string(), LanguageTool::Get(city->Name())});
}

std::string OwnerLine(const ClubData& club) {
  const int tycon = club.Fiscal().Tycon();
  const auto& kinds = ConfManager::Instance().ClubKinds;
  if (tycon > 0) {
    const ClubKind* row = kinds.Find(1);
    ChiefData* chief = Chief();
    const TyconData* owner = chief ? chief->TyconMgr().GetData(tycon) : nullptr;
    return DescribeTool::Format(row ? LanguageTool::Get(row->desc) : std::string("{0}"),
                                {owner ? LanguageTool::Get(owner->Name()) : std::string()});
  }
  if (tycon < 0) {
    const ClubKind* row = kinds.Find(2);
    return DescribeTool::Format(row ? LanguageTool::Get(row->desc) : std::string("{0}"),
                                {std::to_string(-static_cast<long long>(tycon))});
  }
  return LanguageTool::Get("UnkownOwner");
}

std::string EntrantName(const MatchData& match, int id) {
  ChiefData* chief = Chief();
  if (!chief) return std::string();
  if (match.MainEnum() == MatchMainCntry) {
    const CntryData* c = chief->CntryMgr().GetData(id);
    return c ? LanguageTool::Get(c->Name()) : std::string();
  }
  if (match.MainEnum() == MatchMainClub) {
    const ClubData* c = chief->ClubMgr().GetData(id);
    return c ? DescribeTool::GetNameDesc(c->Name()) : std::string();
  }
  return std::string();
}

void BuildClubRow(engine::Object* row, float width) {
  engine::Object* icon = kit::Node("Icon", row, kit::kMargin, 16, 80, 80);
  kit::Picture("Image", icon, 0, 0, 80, 80, "Sprite/club");
  const float x = kit::kMargin + 80 + 16;
  const float value_w = 200;
  kit::Label("Name", row, x, 14, width - x - value_w - kit::kMargin, 40, kit::kBodySize);
  kit::Label("Info", row, x, 58, width - x - value_w - kit::kMargin, 36, kit::kInfoSize, engine::ui::TextAlign::Left,
             kit::colour::kSecondary);
  kit::Label("Value", row, width - value_w - kit::kMargin, 0, value_w, kClubRowH, kit::kBodySize,
             engine::ui::TextAlign::Right);
}

void FillClubRow(engine::Object* row, const std::string& sprite, const std::string& name, const std::string& info,
                 const std::string& value) {
  if (engine::Object* img = row->Find("Icon/Image")) img->GetComponent<engine::ui::Image>()->sprite = kit::SpriteOr(sprite);
  kit::SetText(row, "Name", name);
  kit::SetText(row, "Info", info);
  kit::SetText(row, "Value", value);
}

}  // namespace screen
