/*
 * Fills the club registry from the tables or a save, writes it back, and founds new clubs. A club
 * made by ClubTool is not yet registered: Add stores it under its id and then attaches it, while
 * Del detaches before it removes. Clubs on offer wait in a map of their own, saved beside the
 * registry. Founding draws the place, name, kind and standard first, because the choice of an
 * owner or a member count depends on them.
 */
#include "world/club/ClubMgr.h"

#include <cmath>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/TyconData.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

void ClubMgr::Init() {
  Reset();
  tycons_.Clear();
  pends_.Clear();
  auto& conf = ConfManager::Instance();
  index_ = conf.GetConstInt("ClubStartIndex");
  const int chose = Main()->Chose();
  for (const auto& [id, row] : conf.ClubItems) {
    const CityItem* city = conf.CityItems.Find(row.city);
    // A club is kept when its load is positive or when its league or its city lies in the chosen
    // country. A row whose city is unknown can still qualify by load or league.
    if (row.load <= 0 && row.union_ != chose && !(city && city->cntry == chose)) continue;
    auto club = std::make_unique<ClubData>(Main());
    club->Init(row);
    Datas().Set(id, std::move(club));
  }
}

void ClubMgr::Init(const JsonObject* table) {
  Reset();
  tycons_.Clear();
  DataTool::Parse(table, "index", index_);
  tycons_.Parse(table, "tycons");
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<ClubData>(main); }, &Datas());
  pends_.Clear();
  GameTool::Decode(table, "pends", [main] { return std::make_unique<ClubData>(main); }, &pends_);
}

JsonObjectPtr ClubMgr::PackHead() const {
  auto table = JsonObject::Make();
  table->Set("index", index_);
  table->Set("tycons", JsonValue(tycons_.Encode()));
  return table;
}

JsonObjectPtr ClubMgr::Pack() const {
  JsonObjectPtr table = PackHead();
  GameTool::Encode(table.get(), "datas", Datas());
  GameTool::Encode(table.get(), "pends", pends_);
  return table;
}

ClubData* ClubMgr::Add(std::unique_ptr<ClubData> data) {
  if (!data) return nullptr;
  // Read before the move: inside one call the order in which the arguments are evaluated would not
  // be fixed.
  const int id = data->ID();
  ClubData* club = Datas().Set(id, std::move(data)).get();
  club->AttachData();
  return club;
}

void ClubMgr::Del(int id) {
  // Detached while it can still be found by id; an unknown id skips this step.
  if (ClubData* club = GetData(id)) club->DetachData();
  Remove(id);
}

// The ninth power makes the limit climb steeply: a standard of 50 gives 5^9 = 1953125 fans.
int ClubTool::FanLimit(float std_player) { return NumTool::ToInt(powf(std_player / 10.0f, 9.0f)); }

int ClubTool::MemLimit(float std_player) { return NumTool::ToInt(2.0f * powf(std_player / 10.0f, 5.0f)); }

// Twelve per unit of the fan limit: a standard of 50 costs 12 × 1953125 = 23437500.
std::int64_t ClubTool::KeepCost(float std_player) { return NumTool::ToLong(12.0f * powf(std_player / 10.0f, 9.0f)); }

std::string ClubTool::RandomName(const CityData& city) {
  OrderedSet<std::string> used;
  for (const ClubData* club : city.Clubs()) {
    const std::string& name = club->Name();
    std::size_t start = 0;
    while (true) {
      // Each part between "&" signs counts as used, so "a&b" blocks both "a" and "b"; a name
      // without the sign goes in whole.
      const std::size_t cut = name.find('&', start);
      used.Insert(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
  }
  const std::vector<std::string>& names = ConfManager::Instance().ClubNames;
  const std::string drawn =
      GameTool::Random(names, [&used](const std::string& n) { return used.Has(n) ? 0 : 1; });
  return city.Name() + "&" + drawn;
}

int ClubTool::CompareClub(const ClubData& data1, const ClubData& data2, int date) {
  // One point of standard weighs as much as 100 points of score. Standards 60 and 58 with scores
  // 100 and 250 give -200 + 150 = -50, so data1 comes first. The cast keeps the product in 64
  // bits.
  const std::int64_t d = (static_cast<std::int64_t>(data2.StdPlayer()) - data1.StdPlayer()) * 100 +
                         data2.CalcScore(date) - data1.CalcScore(date);
  if (d == 0) return (data2.Impact() > data1.Impact()) - (data2.Impact() < data1.Impact());
  return d < 0 ? -1 : 1;
}

std::unique_ptr<ClubData> ClubTool::CreateClub(CntryData& cntry) {
  const int city_id = CityTool::RandomCity(cntry);
  CityData* city = city_id >= 0 ? cntry.Main()->CityMgr().GetData(city_id) : nullptr;
  if (!city) {
    engine::Log::Warning("country " + std::to_string(cntry.ID()) + " has no city for a new club");
    return nullptr;
  }
  return CreateClub(cntry, *city);
}

std::unique_ptr<ClubData> ClubTool::CreateClub(CntryData& cntry, CityData& city) {
  ChiefData* main = cntry.Main();
  auto& conf = ConfManager::Instance();
  auto club = std::make_unique<ClubData>(main);
  std::string name = RandomName(city);
  std::vector<const ClubKind*> kinds;
  for (const auto& [k, row] : conf.ClubKinds) kinds.push_back(&row);
  const ClubKind* kind = GameTool::Random(kinds, [](const ClubKind* row) { return row->weight; });
  const float standard = static_cast<float>(cntry.StdPlayer());
  // A country standard of 60 gives a club between 27 and 33, about half the country's.
  const float s = GameTool::Random(standard * 0.5f * 0.9f, standard * 0.5f * 1.1f, -1);
  // The id is spent here even if the founding fails further down.
  const int id = main->ClubMgr().Index();
  club->Init(id, std::move(name), kind ? kind->kind : ClubKindTycon, city.ID(), cntry.ID(), NumTool::ToInt(s * 10.0f),
             NumTool::ToInt(s));
  club->TeamUpdate();
  club->TrfWindow(cntry.CanTransfer() ? 1 : 0);
  if (club->Kind() == ClubKindMember) {
    const std::int64_t fee = conf.GetConstInt("MembershipFee");
    if (fee <= 0) {
      engine::Log::Error("MembershipFee is not positive; no member-owned club can be founded");
      return nullptr;
    }
    // Division rounded up, so that the fees cover the keep cost: a cost of 1000 at a fee of 300
    // gives 999 / 300 + 1 = 4 members.
    const std::int64_t members = (KeepCost(static_cast<float>(club->StdPlayer())) - 1) / fee + 1;
    club->Fiscal().Tycon(-static_cast<int>(std::min<std::int64_t>(members, INT32_MAX)));
  } else {
    TyconData* tycon = TyconTool::RandomTycon(*club, true);
    if (!tycon) {
      engine::Log::Warning("no owner fits a new club of country " + std::to_string(cntry.ID()));
      return nullptr;
    }
    // The owner's own club id is not set here, so he still counts as free in RandomTycon until
    // Club is called on him.
    club->Fiscal().Tycon(tycon->ID());
  }
  return club;
}
