/*
 * Picks the entrants of a new edition and deals each stage into groups with matchday dates. A
 * StartHandle gathers team ids from earlier results, or from member lists where those are missing,
 * and passes them through a Joiner, whose running average becomes the competition's score in
 * Finish. StepHandle is common to the strategies here: stage 1 is drawn from the entrants, a later
 * stage from the ranked groups of the stage before. The entrants must therefore be in before stage
 * 1 is dealt, and a stage must be ranked before the next one draws on it.
 */
#include "world/match/MatchStgy.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/StepData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

template <typename T>
std::vector<T*> ByRank(std::vector<T*> list) {
  // Lower rank numbers come first, and the stable sort leaves equal ranks in member order. The
  // list is taken by value, so the caller's own list keeps its order.
  std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->Rank() < b->Rank(); });
  return list;
}

template <typename T>
std::vector<T*> Top(std::vector<T*> list, int n) {
  list = ByRank(std::move(list));
  // A negative n would turn into a huge size in the cast below, so it is treated as "take none".
  if (n < 0) n = 0;
  if (static_cast<int>(list.size()) > n) list.resize(static_cast<std::size_t>(n));
  return list;
}

// Yields 0 for an id with no record; such an entrant still counts in the Joiner and pulls the
// average down.
int StdOf(ChiefData& chief, bool club, int id) {
  if (club) {
    const ClubData* data = chief.ClubMgr().GetData(id);
    return data ? data->StdPlayer() : 0;
  }
  const CntryData* data = chief.CntryMgr().GetData(id);
  return data ? data->StdPlayer() : 0;
}

std::vector<ClubData*> ClubsOf(const std::vector<CntryData*>& cntrys) {
  std::vector<ClubData*> clubs;
  for (CntryData* cntry : cntrys) {
    for (ClubData* club : cntry->Members()) clubs.push_back(club);
  }
  return clubs;
}

// The continental cup of national teams of a team kind, or its qualifier.
int CntryCupOf(const ContItem& row, int team, bool pre) {
  switch (team) {
    case 1: return pre ? row.cntry_cup_pre : row.cntry_cup;
    case 17: return pre ? row.u17_cup_pre : row.u17_cup;
    case 20: return pre ? row.u20_cup_pre : row.u20_cup;
    default: return 0;
  }
}

}  // namespace

void MatchStgy::Joiner::Join(int id, int std_player) {
  match.Joins().Add(id);
  // Multiplying by 100 before the division in Finish keeps two decimals of the average: standards
  // 70 and 75 sum to 14500, and 14500 / 2 gives 7250.
  sum += static_cast<std::int64_t>(std_player) * 100;
  ++count;
}

void MatchStgy::Joiner::Finish() {
  // With no entrants there is nothing to divide by. The cap is applied in 64 bits before the cast
  // to int; it is reached at an average standard of 1000.
  if (count > 0) match.Score(static_cast<int>(std::min<std::int64_t>(sum / count, 100000)));
}

// Splits the number into year, month and day and counts in calendar days, so month ends and leap
// years come out right: 20240228 plus 2 is 20240301, and 20240101 minus 1 is 20231231.
int MatchStgy::AddDays(int date, int days) {
  using namespace std::chrono;
  const year_month_day ymd{year{date / 10000}, month{static_cast<unsigned>(date / 100 % 100)},
                           day{static_cast<unsigned>(date % 100)}};
  const year_month_day out{sys_days{ymd} + std::chrono::days{days}};
  return static_cast<int>(out.year()) * 10000 + static_cast<int>(static_cast<unsigned>(out.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(out.day()));
}

int MatchStgy::WeekDay(int date) {
  using namespace std::chrono;
  const year_month_day ymd{year{date / 10000}, month{static_cast<unsigned>(date / 100 % 100)},
                           day{static_cast<unsigned>(date % 100)}};
  return static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
}

// Walks forward from tomorrow, or from the first fitting weekday, in steps of the gap and keeps
// the dates that check accepts. If it reaches the closing day too early, it fills the remainder by
// walking backwards. Those later finds are appended after the forward ones, which is why the
// result is unsorted. It can hold fewer than count dates.
std::vector<int> MatchStgy::MakeDates(int today, const MatchStep& row, const MatchItem& item, int count,
                                      const std::function<bool(int)>& check) {
  std::vector<int> dates;
  const int year = today / 10000;
  // start_date and over_date are mmdd values. With today at 20240910, an edition from 301 to 1130
  // closes on 20241130, while one from 801 to 531 runs over new year and closes on 20250531.
  const int limit = item.over_date > item.start_date ? item.over_date + 10000 * year
                                                     : item.over_date + 10000 * (year + 1);
  int inter = row.inter_day;
  // With a gap of 0 the walk would stay on one day, repeating it or never ending if check refuses
  // it, and a negative gap would walk into the past.
  if (inter < 1) {
    engine::Log::Warning("competition " + std::to_string(row.id) + " stage " + std::to_string(row.step) +
                         ": matchday gap " + std::to_string(inter) + " taken as 1 day");
    inter = 1;
  }
  int cand = AddDays(today, 1);
  // A negative week_day means that any weekday will do. A value above 6 must not reach the search
  // loop, which would never find a match and never end.
  if (row.week_day >= 0) {
    if (row.week_day > 6) {
      engine::Log::Warning("competition " + std::to_string(row.id) + " stage " + std::to_string(row.step) +
                           ": weekday " + std::to_string(row.week_day) + " does not exist; dates start tomorrow");
    } else {
      while (WeekDay(cand) != row.week_day) cand = AddDays(cand, 1);
    }
  }
  if (count < 1) return dates;
  bool turned = false;
  while (static_cast<int>(dates.size()) < count) {
    if (check(cand)) dates.push_back(cand);
    if (static_cast<int>(dates.size()) == count) break;
    cand = AddDays(cand, inter);
    if (cand >= limit) {
      turned = true;
      break;
    }
  }
  if (!turned) return dates;
  // The rhythm reached the closing day: the missing dates go backwards from just
  // before it, never onto a date already taken nor onto today or earlier.
  cand = AddDays(cand, -(inter + 3));
  // Example with a closing day of 20241130 and a gap of 7: a forward walk that stopped at 20241202
  // is set back 10 days to 20241122. That is three days before the last forward date tried,
  // 20241125, so the backward dates fall between the forward ones.
  while (static_cast<int>(dates.size()) < count) {
    while (cand > today && !check(cand)) cand = AddDays(cand, -inter);
    // The inner loop also stops at today, so a check that refuses everything cannot hold it
    // forever. Either condition ends the search, and the caller gets the shorter list.
    if (cand <= today || std::find(dates.begin(), dates.end(), cand) != dates.end()) {
      engine::Log::Error("competition " + std::to_string(row.id) + " stage " + std::to_string(row.step) + ": only " +
                         std::to_string(dates.size()) + " of " + std::to_string(count) + " matchdays fit before " +
                         std::to_string(limit));
      break;
    }
    dates.push_back(cand);
    cand = AddDays(cand, -inter);
  }
  return dates;
}

// Shares the teams out over one bucket per group, turns each bucket into a group of the stage and
// then sets the dates. A stage without a configuration row is left untouched.
void MatchStgy::StepHandle(MatchData& match, StepData& step) {
  const MatchStep* row = match.StepRow(step.Step());
  if (!row) return;
  int count = row->group;
  // The deals below take teams out only while looping over buckets, so with no bucket at all they
  // would never finish.
  if (count < 1) {
    engine::Log::Warning("competition " + std::to_string(match.ID()) + " stage " + std::to_string(step.Step()) +
                         ": " + std::to_string(count) + " groups taken as 1");
    count = 1;
  }
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(count));
  if (step.Step() == 1) {
    std::vector<int> pool(match.Joins().begin(), match.Joins().end());
    while (!pool.empty()) {
      // Each pass gives every bucket one random team until the pool runs dry, so group sizes
      // differ by at most one: 10 teams in 4 groups make 3, 3, 2 and 2.
      for (auto& bucket : buckets) {
        if (pool.empty()) break;
        const auto k = static_cast<std::size_t>(GameTool::Random(0, static_cast<int>(pool.size())));
        bucket.push_back(pool[k]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
      }
    }
  } else {
    const StepData* prev = match.Step(step.Step() - 1);
    const MatchStep* prev_row = match.StepRow(step.Step() - 1);
    // One queue per group of the previous stage, with its qualifiers in ranking order, the winner
    // at the front. A group that sends nobody gets no queue, because the draw below takes the
    // front without asking.
    std::vector<std::deque<int>> queues;
    if (prev && prev_row) {
      for (const GroupData& group : prev->Groups()) {
        const auto ranked = match.GroupRank(prev->Step(), group);
        std::deque<int> queue;
        const int take = std::min(prev_row->up_count, static_cast<int>(ranked.size()));
        for (int i = 0; i < take; ++i) queue.push_back(ranked[static_cast<std::size_t>(i)].id);
        if (!queue.empty()) queues.push_back(std::move(queue));
      }
    }
    std::vector<std::size_t> live;
    for (std::size_t i = 0; i < queues.size(); ++i) live.push_back(i);
    while (!live.empty()) {
      // live holds the queues that still have teams, cycle those not yet used in the current
      // round. Each queue is thus used once before it comes up again. With 4 groups sending 2
      // teams each into 4 new groups, the first pass deals the four winners and the second the
      // four runners-up.
      std::vector<std::size_t> cycle = live;
      for (auto& bucket : buckets) {
        if (live.empty()) break;
        // Needed when there are more buckets than queues: 2 groups feeding 4 buckets give their
        // winners to the first two, then cycle is refilled and the runners-up go to the other two.
        if (cycle.empty()) cycle = live;
        const auto k = static_cast<std::size_t>(GameTool::Random(0, static_cast<int>(cycle.size())));
        std::deque<int>& queue = queues[cycle[k]];
        bucket.push_back(queue.front());
        queue.pop_front();
        // The emptied queue is looked up through cycle[k], so this has to happen before that entry
        // is erased from cycle. As the entry goes in the same step, cycle never offers an empty
        // queue.
        if (queue.empty()) live.erase(std::find(live.begin(), live.end(), cycle[k]));
        cycle.erase(cycle.begin() + static_cast<std::ptrdiff_t>(k));
      }
    }
  }
  int days = 0;
  for (std::size_t g = 0; g < buckets.size(); ++g) {
    const GroupData& group = step.AddGroup(static_cast<int>(g) + 1, buckets[g], row->loop);
    // The stage needs as many matchdays as its longest group has; shorter groups do not reduce the
    // number.
    days = std::max(days, static_cast<int>(group.Duals().size()));
  }
  if (!row->dates.empty()) {
    // Configured dates are taken in row order and used as they are, without MakeDates or
    // CheckDate. Surplus ones are ignored, and too few leave the stage with fewer dates than
    // matchdays.
    const int take = std::min(days, static_cast<int>(row->dates.size()));
    for (int i = 0; i < take; ++i) step.AddDate(row->dates[static_cast<std::size_t>(i)]);
    return;
  }
  const MatchItem* item = match.Conf();
  if (!item) return;
  for (int date : MakeDates(match.Main()->Today(), *row, *item, days, [&](int d) { return match.CheckDate(d); })) {
    step.AddDate(date);
  }
  step.DealDate();
}

// Each continent sends its direct entrants and may name playoff candidates, who wait until all
// continents are through. Only then is it known how many places are left for the weighted draw.
void WorldCntryCup1Stgy::StartHandle(MatchData& match) {
  ChiefData& chief = *match.Main();
  Joiner joiner{match};
  std::vector<int> candidates;
  for (const auto& [id, cont] : chief.ContMgr().Datas()) {
    const ContItem* row = cont->Conf();
    if (!row) continue;
    const MatchData* pre = chief.MatchMgr().GetData(row->world_pre);
    const int direct = row->cntry_cup_pre / 100;
    const int playoff = row->cntry_cup_pre % 100;
    const auto lasts = pre ? pre->Prize().Lasts() : std::vector<const GPrizeInfo*>{};
    if (!lasts.empty()) {
      // Each result list of the qualifier counts separately: its first UpCount teams join and the
      // next one in line becomes a candidate. The test for take >= 0 keeps a negative UpCount from
      // being used as an index.
      for (const GPrizeInfo* info : lasts) {
        const auto& datas = info->Datas();
        const int take = std::min(pre->UpCount(), static_cast<int>(datas.size()));
        for (int i = 0; i < take; ++i) joiner.Join(datas[static_cast<std::size_t>(i)], StdOf(chief, false, datas[static_cast<std::size_t>(i)]));
        if (playoff >= 1 && take >= 0 && static_cast<int>(datas.size()) > take) {
          candidates.push_back(datas[static_cast<std::size_t>(take)]);
        }
      }
    } else {
      // Without qualifier results the country ranking stands in for them, with the same split into
      // direct entrants and one candidate.
      const auto members = ByRank(cont->Members());
      const int take = std::min(std::max(direct, 0), static_cast<int>(members.size()));
      for (int i = 0; i < take; ++i) joiner.Join(members[static_cast<std::size_t>(i)]->ID(), members[static_cast<std::size_t>(i)]->StdPlayer());
      if (playoff >= 1 && static_cast<int>(members.size()) > take) {
        candidates.push_back(members[static_cast<std::size_t>(take)]->ID());
      }
    }
  }
  std::vector<int> drawn = candidates;
  // The draw fills only the places still open: with a limit of 32 and 30 already joined, 2 are
  // asked for. The weight is the player standard, so it shifts the chances without fixing the
  // outcome. Without a limit all candidates join.
  if (match.CountLmt() >= 1) {
    drawn = GameTool::Random(candidates, match.CountLmt() - match.Joins().Count(), false,
                             GameWeightEvent<int>([&](int id) { return StdOf(chief, false, id); }));
  }
  for (int id : drawn) joiner.Join(id, StdOf(chief, false, id));
  joiner.Finish();
}

// Takes the first UpCount teams of the last edition of each continent's cup for the same team
// kind. A cup with no result yet is replaced by the best-ranked members, and a continent with no
// such cup sends nobody.
void WorldCntryCup2Stgy::StartHandle(MatchData& match) {
  ChiefData& chief = *match.Main();
  Joiner joiner{match};
  for (const auto& [id, cont] : chief.ContMgr().Datas()) {
    const ContItem* row = cont->Conf();
    if (!row) continue;
    const MatchData* cup = chief.MatchMgr().GetData(CntryCupOf(*row, match.TeamKind(), false));
    if (!cup) continue;
    if (const GPrizeInfo* last = cup->Prize().Last()) {
      const auto& datas = last->Datas();
      const int take = std::min(cup->UpCount(), static_cast<int>(datas.size()));
      for (int i = 0; i < take; ++i) joiner.Join(datas[static_cast<std::size_t>(i)], StdOf(chief, false, datas[static_cast<std::size_t>(i)]));
    } else {
      for (CntryData* cntry : Top(cont->Members(), cup->UpCount())) joiner.Join(cntry->ID(), cntry->StdPlayer());
    }
  }
  joiner.Finish();
}

// Works like the national variant, but on clubs. When a cup has no result yet, the clubs of the
// whole continent are ranked in one list, so one country can fill several places.
void WorldClubCupStgy::StartHandle(MatchData& match) {
  ChiefData& chief = *match.Main();
  Joiner joiner{match};
  for (const auto& [id, cont] : chief.ContMgr().Datas()) {
    const ContItem* row = cont->Conf();
    if (!row) continue;
    const MatchData* cup = chief.MatchMgr().GetData(row->club_cup);
    if (!cup) continue;
    if (const GPrizeInfo* last = cup->Prize().Last()) {
      const auto& datas = last->Datas();
      const int take = std::min(cup->UpCount(), static_cast<int>(datas.size()));
      for (int i = 0; i < take; ++i) joiner.Join(datas[static_cast<std::size_t>(i)], StdOf(chief, true, datas[static_cast<std::size_t>(i)]));
    } else {
      for (ClubData* club : Top(ClubsOf(cont->Members()), cup->UpCount())) joiner.Join(club->ID(), club->StdPlayer());
    }
  }
  joiner.Finish();
}

namespace {

// Every member country in member order, or the best count_lmt by rank.
void JoinContMembers(MatchStgy::Joiner& joiner, ContData& cont) {
  std::vector<CntryData*> members = cont.Members();
  if (joiner.match.CountLmt() > 0) members = Top(std::move(members), joiner.match.CountLmt());
  for (CntryData* cntry : members) joiner.Join(cntry->ID(), cntry->StdPlayer());
}

}  // namespace

void ContCntryCupStgy::StartHandle(MatchData& match) {
  ChiefData& chief = *match.Main();
  Joiner joiner{match};
  ContData* cont = chief.ContMgr().GetData(match.Union());
  // Leaves before Finish, so the score stays as it was.
  if (!cont) return;
  const ContItem* row = cont->Conf();
  const int pre_id = row ? CntryCupOf(*row, match.TeamKind(), true) : 0;
  const MatchData* pre = pre_id > 0 ? chief.MatchMgr().GetData(pre_id) : nullptr;
  if (pre) {
    for (const GPrizeInfo* info : pre->Prize().Lasts()) {
      const auto& datas = info->Datas();
      const int take = std::min(pre->UpCount(), static_cast<int>(datas.size()));
      for (int i = 0; i < take; ++i) joiner.Join(datas[static_cast<std::size_t>(i)], StdOf(chief, false, datas[static_cast<std::size_t>(i)]));
    }
  }
  // Covers a missing qualifier as well as one without results; in both cases the members enter
  // directly, under the cup's own limit.
  if (joiner.count == 0) JoinContMembers(joiner, *cont);
  joiner.Finish();
}

void ContCntryPreStgy::StartHandle(MatchData& match) {
  Joiner joiner{match};
  if (ContData* cont = match.Main()->ContMgr().GetData(match.Union())) {
    JoinContMembers(joiner, *cont);
  }
  joiner.Finish();
}

// Quotas go by the rank position of the country. With quotas 4 and 2, the best-ranked country
// places the first four clubs of its order, the second its first two, and the clubs from the third
// country on go into the draw. Clubs beyond a quota are candidates too.
void ContClubCupStgy::StartHandle(MatchData& match) {
  ChiefData& chief = *match.Main();
  Joiner joiner{match};
  ContData* cont = chief.ContMgr().GetData(match.Union());
  if (!cont) return;
  const ContItem* row = cont->Conf();
  const std::vector<int> quotas = row ? row->clup_cup_join : std::vector<int>{};
  std::vector<int> candidates;
  if (quotas.empty()) {
    for (ClubData* club : ClubsOf(cont->Members())) candidates.push_back(club->ID());
  } else {
    const auto members = ByRank(cont->Members());
    for (std::size_t p = 0; p < members.size(); ++p) {
      CntryData& cntry = *members[p];
      if (p >= quotas.size()) {
        for (ClubData* club : cntry.Members()) candidates.push_back(club->ID());
        continue;
      }
      const int quota = quotas[p];
      const CntryItem* crow = cntry.Conf();
      // A country inside the quota list but without a league is passed over entirely; its clubs do
      // not become candidates either.
      if (!crow || crow->leagues.empty()) continue;
      std::vector<int> order;
      const MatchData* league = chief.MatchMgr().GetData(crow->leagues.front());
      // The last result of the country's first listed league sets the order, so only clubs in that
      // result can come in. Before there is one, all clubs of the country are ordered by rank.
      if (const GPrizeInfo* last = league ? league->Prize().Last() : nullptr) {
        order = last->Datas();
      } else {
        for (ClubData* club : ByRank(cntry.Members())) order.push_back(club->ID());
      }
      for (std::size_t i = 0; i < order.size(); ++i) {
        if (static_cast<int>(i) < quota) {
          joiner.Join(order[i], StdOf(chief, true, order[i]));
        } else {
          candidates.push_back(order[i]);
        }
      }
    }
  }
  std::vector<int> drawn = candidates;
  // As the quota entrants have already joined, only the remainder up to the limit is drawn,
  // weighted by player standard. With no limit every candidate gets in.
  if (match.CountLmt() > 0) {
    drawn = GameTool::Random(candidates, match.CountLmt() - match.Joins().Count(), false,
                             GameWeightEvent<int>([&](int id) { return StdOf(chief, true, id); }));
  }
  for (int id : drawn) joiner.Join(id, StdOf(chief, true, id));
  joiner.Finish();
}

void CntryClubLeagStgy::StartHandle(MatchData& match) {
  Joiner joiner{match};
  if (CntryData* cntry = match.Main()->CntryMgr().GetData(match.Union())) {
    for (ClubData* club : cntry->Members()) {
      // The clubs of a country may be spread over several leagues; each club enters only the one
      // its Match() names.
      if (club->Match() == match.ID()) joiner.Join(club->ID(), club->StdPlayer());
    }
  }
  joiner.Finish();
}

void CntryClubCupStgy::StartHandle(MatchData& match) {
  Joiner joiner{match};
  if (CntryData* cntry = match.Main()->CntryMgr().GetData(match.Union())) {
    // All clubs of the country qualify whatever league they play in. Working on a copy keeps the
    // sort and cut in Top away from the country's own list.
    std::vector<ClubData*> clubs = cntry->Members();
    if (match.CountLmt() > 0) clubs = Top(std::move(clubs), match.CountLmt());
    for (ClubData* club : clubs) joiner.Join(club->ID(), club->StdPlayer());
  }
  joiner.Finish();
}
