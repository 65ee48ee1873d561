/*
 * Ranks countries, their competitions and clubs each month and holds the ceremonies of the world
 * body's awards. Each ranking pass sorts pointers taken from a registry, writes places from 1 back
 * to the units and can post a note with the top three names. On an award's day UnionData::NextDay
 * calls CalcAward, which collects the best candidates through Offer, then records the places with
 * the winners and in the award and queues an event. Saving and loading are left to UnionData.
 */
#include "world/union/WorldData.h"

#include <algorithm>
#include <cstdint>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureData.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/union/CntryData.h"

namespace {

// The ranking keys of one candidate, taken once before sorting so that a comparison
// never walks the placing records.
struct Ranked {
  // Holds an ability or standard times 100 plus a score, in 64 bits so that the product cannot
  // overflow an int.
  std::int64_t main = 0;
  int impact = 0;
  int id = 0;
  std::string name;
};

// Strict on both keys: two candidates equal in both are not above each other, which is what lets
// Offer move the later one ahead.
bool Above(const Ranked& a, const Ranked& b) {
  if (a.main != b.main) return a.main > b.main;
  return a.impact > b.impact;
}

// Keeps the best `count` candidates in visiting order: a candidate climbs past every
// kept entry it equals or beats, so of two equal candidates the later one ranks higher.
void Offer(std::vector<Ranked>& best, Ranked candidate, int count) {
  // With count 3 and kept values 90, 80, 70, a new 80 of equal impact passes 70 and the old 80 and
  // stops below 90. It lands in second place and the 70 is cut off.
  std::size_t pos = best.size();
  while (pos > 0 && !Above(best[pos - 1], candidate)) --pos;
  // Also covers a count of 0, for which nothing is ever kept.
  if (static_cast<int>(pos) >= count) return;
  best.insert(best.begin() + static_cast<std::ptrdiff_t>(pos), std::move(candidate));
  if (static_cast<int>(best.size()) > count) best.resize(static_cast<std::size_t>(count));
}

std::vector<std::string> FirstNames(const std::vector<std::string>& names) {
  return std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(names.size(), 3)));
}

template <typename Mgr>
void OfferPeople(const Mgr& mgr, int cutoff, int count, std::vector<Ranked>& best) {
  for (auto& [id, person] : mgr.Datas()) {
    Ranked r;
    // Ability 150 with score 40 gives 15040 and beats ability 149 with score 120, which gives
    // 15020. A score lead above 100 outweighs one point of ability.
    r.main = static_cast<std::int64_t>(person->CA()) * 100 + person->CalcScore(cutoff);
    r.impact = person->Impact();
    r.id = id;
    r.name = person->Name();
    Offer(best, std::move(r), count);
  }
}

}  // namespace

void WorldData::Init() {
  Reset();
  // The world body's association id is 0, and its award rows are looked up under that id.
  UnionData::Init(0);
}

void WorldData::Init(const JsonObject* table) {
  Reset();
  UnionData::Init(table);
}

JsonObjectPtr WorldData::Pack() const { return UnionData::Pack(); }

void WorldData::NextMonth() {
  CntryRank(false);
  MatchRank(false);
  ClubRank(false);
}

int WorldData::Impact() const { return ConfManager::Instance().GetConstInt("WorldImpact"); }

std::vector<CntryData*> WorldData::Members() const {
  std::vector<CntryData*> list;
  for (int id : members_.idents) {
    if (CntryData* c = Main()->CntryMgr().GetData(id)) list.push_back(c);
  }
  return list;
}

void WorldData::CntryRank(bool init) {
  std::vector<CntryData*> list;
  for (auto& [id, cntry] : Main()->CntryMgr().Datas()) list.push_back(cntry.get());
  // Score decides and impact breaks ties. The sort is stable, so countries equal in both keep
  // their registry order.
  std::stable_sort(list.begin(), list.end(), [](const CntryData* a, const CntryData* b) {
    if (a->Score() != b->Score()) return a->Score() > b->Score();
    return a->Impact() > b->Impact();
  });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // This also adds to the country's rank history, so every run of this pass leaves an entry, a
    // silent one with init set included.
    list[i]->Rank(static_cast<int>(i) + 1);
    if (i < 3) names.push_back(list[i]->Name());
  }
  if (!init) Main()->AppendNote("GameNote0004", FirstNames(names));
}

void WorldData::MatchRank(bool init) {
  std::vector<MatchData*> list;
  for (auto& [id, match] : Main()->MatchMgr().Datas()) {
    // Only competitions whose association id finds a country take part; the others get no rank
    // from this pass.
    if (Main()->CntryMgr().GetData(match->Union())) list.push_back(match.get());
  }
  std::stable_sort(list.begin(), list.end(), [](const MatchData* a, const MatchData* b) {
    // Impact comes first here and score second, the reverse of the country ranking.
    if (a->Impact() != b->Impact()) return a->Impact() > b->Impact();
    return a->Score() > b->Score();
  });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i]->Rank(static_cast<int>(i) + 1);
    if (i < 3) names.push_back(list[i]->Name());
  }
  if (!init) Main()->AppendNote("GameNote0006", names);
}

void WorldData::ClubRank(bool init) {
  // Taking 10000 from a date moves it back one year, 20240315 to 20230315.
  const int date = Main()->Today() - 10000;
  // The keys are computed once for each club, so comparisons during the sort do not call CalcScore
  // again.
  struct Entry {
    ClubData* club;
    std::int64_t main;
    int impact;
  };
  std::vector<Entry> list;
  for (auto& [id, club] : Main()->ClubMgr().Datas()) {
    list.push_back({club.get(), static_cast<std::int64_t>(club->StdPlayer()) * 100 + club->CalcScore(date), club->Impact()});
  }
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.main != b.main) return a.main > b.main;
    return a.impact > b.impact;
  });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].club->Rank(static_cast<int>(i) + 1);
    if (i < 3) names.push_back(list[i].club->Name());
  }
  if (!init) Main()->AppendNote("GameNote0005", names);
}

int WorldData::CalcAward(const AwardRank& row) const {
  // The row's value is a percentage of the world impact: 50 with an impact of 80 adds 40.
  return NumTool::ToInt(row.add_impact * static_cast<float>(Impact()) / 100.0f);
}

void WorldData::CalcAward(GAwardData& award) {
  ChiefData* main = Main();
  const std::string union_name = UnionName();
  main->AppendNote("GameNote9001", {union_name, award.Name()});
  const AwardItem* row = award.Conf();
  // Without a row both values are 0, so no candidate is gathered and no winner is recorded.
  const int kind = row ? row->kind : 0;
  const int count = row ? row->count : 0;
  const int cutoff = main->Today() - 10000;
  std::vector<Ranked> best;
  switch (kind) {
    case 1: OfferPeople(main->PlayerMgr(), cutoff, count, best); break;
    case 2: OfferPeople(main->CoachMgr(), cutoff, count, best); break;
    case 3: OfferPeople(main->JudgeMgr(), cutoff, count, best); break;
    case 4:
      // Same keys as ClubRank, but the order of full ties differs: Offer puts the later club
      // ahead, the stable sort there keeps the earlier one first.
      for (auto& [id, club] : main->ClubMgr().Datas()) {
        Ranked r;
        r.main = static_cast<std::int64_t>(club->StdPlayer()) * 100 + club->CalcScore(cutoff);
        r.impact = club->Impact();
        r.id = id;
        r.name = club->Name();
        Offer(best, std::move(r), count);
      }
      break;
    default: break;
  }
  std::vector<int> winners;
  const auto* ranks = ConfManager::Instance().AwardRanks.Find(award.ID());
  // The list is already sorted best first, so the index plus 1 is the place.
  for (std::size_t i = 0; i < best.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    winners.push_back(best[i].id);
    const AwardRank* rank_row = ranks ? ranks->Find(place) : nullptr;
    // A missing rank row is logged and costs the winner only the impact; the place is still
    // recorded.
    if (!rank_row) engine::Log::Error("award " + std::to_string(award.ID()) + " has no rank row for place " + std::to_string(place));
    const int impact = rank_row ? CalcAward(*rank_row) : 0;
    if (kind == 4) {
      if (ClubData* club = main->ClubMgr().GetData(best[i].id)) club->AppendAward(award.ID(), cutoff, place, impact);
    } else {
      FigureData* person = nullptr;
      if (kind == 1) person = main->PlayerMgr().GetData(best[i].id);
      if (kind == 2) person = main->CoachMgr().GetData(best[i].id);
      if (kind == 3) person = main->JudgeMgr().GetData(best[i].id);
      if (person) person->AppendAward(award.ID(), cutoff, place, impact);
    }
  }
  // The check also guards best.front(), which needs at least one entry.
  if (!winners.empty()) {
    award.Add(main->TimeMgr()->CurrentYear(), winners);
    main->AppendNote("GameNote9002", {union_name, award.Name(), best.front().name});
  }
  // The event is queued even when nobody won.
  auto args = JsonObject::Make();
  args->Set("union", 0);
  args->Set("award", award.ID());
  main->QueueEvent("AwardGive", args);
}
