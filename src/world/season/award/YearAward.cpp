/*
 * Ranks the candidates for a yearly award, credits the winners and announces the result. Each Give
 * posts the opening note, has every eligible person or club turned into an Entry by Of and fed
 * through Offer into one bounded list, then passes that list to Crown. Crown relies on the list
 * being sorted best first, since a position in it becomes the place. The result note needs a
 * winner, while the "AwardGive" event depends only on the country concerned.
 */
#include "world/season/award/YearAward.h"

#include <functional>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/Json.h"
#include "framework/SlicedWork.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureData.h"
#include "world/people/JudgeData.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/record/GAwardData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

// The values must stay contiguous from AwardPlayer to AwardClub, because the continent's Give
// tests the kind as a range.
enum AwardKindEnum { AwardPlayer = 1, AwardCoach = 2, AwardJudge = 3, AwardClub = 4 };

// A strict order: two entries equal in value and impact are not above each other in either
// direction, and Offer's tie rule rests on that.
bool Above(const YearAward::Entry& a, const YearAward::Entry& b) {
  if (a.main != b.main) return a.main > b.main;
  return a.impact > b.impact;
}

// Offers every candidate of one country for an award of that kind.
void OfferCountry(const CntryData& cntry, int kind, int date, int count, std::vector<YearAward::Entry>& best) {
  switch (kind) {
    case AwardPlayer:
      for (const PlayerData* p : cntry.Players()) YearAward::Offer(best, YearAward::Of(*p, date), count);
      break;
    case AwardCoach:
      for (const CoachData* c : cntry.Coachs()) YearAward::Offer(best, YearAward::Of(*c, date), count);
      break;
    case AwardJudge:
      for (const JudgeData* j : cntry.Judges()) YearAward::Offer(best, YearAward::Of(*j, date), count);
      break;
    case AwardClub:
      for (const ClubData* c : cntry.Members()) YearAward::Offer(best, YearAward::Of(*c, date), count);
      break;
    // Any other kind, including the 0 used when the award has no configuration row, leaves the
    // list as it was.
    default: break;
  }
}

// Hands out the places and records the winners; the place impact comes from impact_of.
// Returns the first winner's name, empty when nobody won.
std::string Crown(ChiefData& root, GAwardData& award, int kind, int date, const std::vector<YearAward::Entry>& best,
                  const std::function<int(const AwardRank&)>& impact_of) {
  // Leaving here also skips award.Add, so an award without winners gets no entry for the year.
  if (best.empty()) return {};
  const auto* ranks = ConfManager::Instance().AwardRanks.Find(award.ID());
  std::vector<int> winners;
  for (std::size_t i = 0; i < best.size(); ++i) {
    const int place = static_cast<int>(i) + 1;
    winners.push_back(best[i].id);
    const AwardRank* row = ranks ? ranks->Find(place) : nullptr;
    if (!row) {
      engine::Log::Error("award " + std::to_string(award.ID()) + " has no rank row for place " + std::to_string(place) +
                         "; the place adds no impact");
    }
    // A place without a rank row still counts: the winner gets the award with an impact of 0.
    const int impact = row ? impact_of(*row) : 0;
    if (kind == AwardClub) {
      if (ClubData* club = root.ClubMgr().GetData(best[i].id)) club->AppendAward(award.ID(), date, place, impact);
      continue;
    }
    FigureData* person = nullptr;
    if (kind == AwardPlayer) person = root.PlayerMgr().GetData(best[i].id);
    if (kind == AwardCoach) person = root.CoachMgr().GetData(best[i].id);
    if (kind == AwardJudge) person = root.JudgeMgr().GetData(best[i].id);
    if (person) person->AppendAward(award.ID(), date, place, impact);
  }
  // The ids are in place order, first place at index 0.
  award.Add(root.TimeMgr()->CurrentYear(), winners);
  return best.front().name;
}

void QueueAwardGive(ChiefData& root, int union_id, int award) {
  auto args = JsonObject::Make();
  args->Set("union", union_id);
  args->Set("award", award);
  root.QueueEvent("AwardGive", std::move(args));
}

}  // namespace

void YearAward::Offer(std::vector<Entry>& best, Entry candidate, int count) {
  // Scans from the worst entry upwards. With equal impacts, values 900, 700, 700 and a new 700,
  // pos goes from 3 to 1; at a count of 3 the new entry takes second place and the last 700 drops
  // out.
  std::size_t pos = best.size();
  while (pos > 0 && !Above(best[pos - 1], candidate)) --pos;
  // A count of 0 or less turns every candidate away here.
  if (static_cast<int>(pos) >= count) return;
  best.insert(best.begin() + static_cast<std::ptrdiff_t>(pos), std::move(candidate));
  if (static_cast<int>(best.size()) > count) best.resize(static_cast<std::size_t>(count));
}

YearAward::Entry YearAward::Of(const FigureData& person, int date) {
  // One point of CA weighs as much as 100 points of score: 150 with a score of 120 gives 15120 and
  // beats 151 with a score of 10, at 15110. Widening to 64 bits before multiplying keeps the
  // product from overflowing an int.
  return {static_cast<std::int64_t>(person.CA()) * 100 + person.CalcScore(date), person.Impact(), person.ID(),
          person.Name()};
}

YearAward::Entry YearAward::Of(const ClubData& club, int date) {
  return {static_cast<std::int64_t>(club.StdPlayer()) * 100 + club.CalcScore(date), club.Impact(), club.ID(),
          club.Name()};
}

void YearAward::Give(ContData& cont, GAwardData& award) {
  ChiefData& root = *cont.Main();
  const std::string union_name = cont.UnionName();
  root.AppendNote("GameNote9001", {union_name, award.Name()});
  const AwardItem* row = award.Conf();
  const int kind = row ? row->kind : 0;
  const int count = row ? row->count : 0;
  // The same date feeds the scoring and is stamped on the winners' awards, so both must use this
  // one value.
  const int date = root.Today() - 10000;
  std::vector<Entry> best;
  // Kept in a local vector so that the loop's iterators stay valid across the yields.
  const std::vector<CntryData*> members = cont.Members();
  if (kind >= AwardPlayer && kind <= AwardClub) {
    // Offering walks every member's people: a day played in frames may end one between members.
    for (const CntryData* cntry : members) {
      OfferCountry(*cntry, kind, date, count, best);
      // The list built so far survives the pause because entries hold copied values, not pointers
      // to people or clubs.
      SlicedWork::Yield();
    }
  }
  // Read once before anyone is credited, so all places are worked out from the same base.
  const float base = static_cast<float>(cont.Impact());
  const std::string first = Crown(root, award, kind, date, best, [base](const AwardRank& r) {
    // add_impact is a percentage of the continent's impact: 50 on a base of 80 gives 40.
    return NumTool::ToInt(r.add_impact * base / 100.0f);
  });
  if (!best.empty()) root.AppendNote("GameNote9002", {union_name, award.Name(), first});
  if (cont.MemberSet().Has(root.Chose())) QueueAwardGive(root, cont.Union(), award.ID());
}

void YearAward::Give(CntryData& cntry, GAwardData& award) {
  ChiefData& root = *cntry.Main();
  const std::string award_name = award.Name();
  root.AppendNote(&cntry, "GameNote3016", {cntry.KindName(), cntry.Name(), award_name});
  const AwardItem* row = award.Conf();
  const int kind = row ? row->kind : 0;
  const int count = row ? row->count : 0;
  const int date = root.Today() - 10000;
  std::vector<Entry> best;
  // Needs no range check on the kind, as OfferCountry ignores those it does not handle.
  OfferCountry(cntry, kind, date, count, best);
  const std::string first =
      Crown(root, award, kind, date, best, [&cntry](const AwardRank& r) { return cntry.CalcAward(r); });
  if (!best.empty()) root.AppendNote(&cntry, "GameNote3017", {cntry.KindName(), cntry.Name(), award_name, first});
  if (cntry.IsMaster()) QueueAwardGive(root, cntry.Union(), award.ID());
}
