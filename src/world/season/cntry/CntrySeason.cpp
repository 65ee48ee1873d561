/*
 * Advances one country by a day, a month or a year, working on its money, power, registered
 * people, cities, clubs and leagues. The daily pass is a fixed chain of steps, many of which act
 * on one day of the year named in the country's row and return at once on the others. The country
 * that IsMaster marks skips the automatic coach search and upgrades, and gets city policies,
 * intakes, takeovers and club foundings instead. A founded club waits in the club manager's
 * pending list until AcceptClub or RefuseClub removes it.
 */
#include "world/season/cntry/CntrySeason.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/TyconData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/StepData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeData.h"
#include "world/people/JudgeMgr.h"
#include "world/place/CityData.h"
#include "world/record/SponsData.h"
#include "world/season/club/ClubSeason.h"
#include "world/season/ops/UnionOprt.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"

namespace {

// Saturates instead of wrapping, so products worked out in 64 bits can serve as int weights and
// bounds: 3000000000 becomes 2147483647.
int ClampInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Chance(int percent) { return GameTool::Random(0, 100) < percent; }

// The day number ends in two digits for the month and two for the day, so one ending in 0705 gives
// 705 here and 5 from DayOfMonth. Dates in the country's row must have the same form, month times
// 100 plus day.
int MonthDay(const ChiefData& root) { return root.Today() % 10000; }
int DayOfMonth(const ChiefData& root) { return root.Today() % 100; }

// Null when the country's index has no row, which each caller has to handle.
const CntryEnvir* EnvRow(const CntryData& cntry) { return ConfManager::Instance().CntryEnvirs.Find(cntry.EnvIndex()); }

// An unknown team kind counts as 0, so it adds no pull in the contest over a coach under contract.
int WishTeach(int kind) {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(kind);
  return row ? row->wish_teach : 0;
}

// Zero gets a plus too ("+0"); the minus of a loss comes from the number itself.
std::string Signed(int change) { return (change >= 0 ? "+" : "") + std::to_string(change); }

// The spread cost of a competition's level; -1 when it has no level row.
std::int64_t SpreadCost(const MatchData& match) {
  // The -1 keeps a missing row apart from a level that costs 0, which callers take as affordable.
  const MatchLevel* row = ConfManager::Instance().MatchLevels.Find(match.Level());
  return row ? row->spread_cost : -1;
}

// Weight of a competition for the computer's promotion: its level while it can still
// be promoted and the country can pay for it.
int SpreadWeight(const CntryData& cntry, const MatchData& match) {
  const std::int64_t cost = SpreadCost(match);
  if (!match.CanSpread() || cost < 0 || cost > cntry.Money()) return 0;
  // The level itself is the weight, so a level 3 competition is drawn three times as often as one
  // of level 1.
  return match.Level();
}

// Weight of one upgrade row in the yearly draw: the row's own weight if the country meets the
// conditions checked here, otherwise 0. Checking before the draw keeps the year's single pick from
// going to something the country cannot pay for.
int RandWeight(const CntryData& cntry, const CntryRand& row) {
  switch (row.kind) {
    case 1: {
      // A negative up_next means there is no further environment to move to. This upgrade is
      // weighed against power alone, not money.
      const CntryEnvir* env = EnvRow(cntry);
      return env && env->up_next >= 0 && cntry.Power() >= env->cost_power ? row.weight : 0;
    }
    case 2:
    case 3:
    case 4: {
      // Row kinds 2, 3 and 4 become standards 1, 2 and 3 (players, coaches, judges), a shift
      // RandUpdate repeats when it carries out the upgrade. Row kind 3 with a coach standard of 4
      // asks the price of coach standard 5.
      const int kind = row.kind - 1;
      const int current = kind == 1 ? cntry.StdPlayer() : kind == 2 ? cntry.StdCoach() : cntry.StdJudge();
      std::int64_t money = 0;
      int power = 0;
      if (!UnionOprt::FigureUpCost(kind, current + 1, money, power)) return 0;
      return cntry.Money() >= money && cntry.Power() >= power ? row.weight : 0;
    }
    case 5: {
      const std::vector<MatchData*> matchs = cntry.Matchs();
      if (matchs.empty()) return 0;
      bool affordable = false;
      for (const MatchData* m : matchs) {
        if (!m->CanSpread()) return 0;
        const std::int64_t cost = SpreadCost(*m);
        // One competition within the country's means is enough here; RandUpdate then picks among
        // them with SpreadWeight, which leaves out those that cost too much.
        if (cost >= 0 && cost <= cntry.Money()) affordable = true;
      }
      return affordable ? row.weight : 0;
    }
    // Other kinds always keep their weight, yet RandUpdate does nothing for them, so drawing one
    // means a year without an upgrade.
    default: return row.weight;
  }
}

// Moves a club from one league to another (none: out of the leagues).
void MoveClub(ClubData& club, MatchData& from, MatchData* to) {
  // The club's own league and the league's list of joined clubs are two ends of one link and must
  // change together. LeagueUpdw also relies on the club's end to see who has already moved.
  club.UpdMatch(to);
  from.Joins().Del(club.ID());
  if (to) to->Joins().Add(club.ID());
}

}  // namespace

// The order matters where steps share money and power: the coach search spends before RandUpdate
// weighs what is affordable, and PropUpdate's power for the day is already counted there. The row
// may be null; each step that takes it then does nothing.
void CntrySeason::NextDay(CntryData& cntry) {
  const bool master = cntry.IsMaster();
  // The country's row, read once for the dated steps.
  const CntryItem* conf = cntry.Conf();
  if (!master) CoachTrf(cntry);
  PropUpdate(cntry);
  if (!master) RandUpdate(cntry, conf);
  if (master) CityPolicy(cntry);
  RestUpdate(cntry, conf);
  ClubInvest(cntry, conf);
  TyconState(cntry, conf);
  LeagueUpdw(cntry, conf);
  if (master) FigureIntake(cntry, conf);
  SponsUpdate(cntry);
}

void CntrySeason::CoachTrf(CntryData& cntry) {
  // A balance of exactly 0 still passes; the search itself compares the wage with the money.
  if (cntry.Money() < 0) return;
  static const ConstIntRef kChance("CntryCoachTrf");
  if (!Chance(kChance.Get())) return;
  SeekCoach(cntry);
}

// Out of line: most days end at the chance above, which then stays short.
[[gnu::noinline]] void CntrySeason::SeekCoach(CntryData& cntry) {
  // Up to three draws decide the search: a coach state by trf_weight, a team, then a coach by
  // ability. Any of them may come up empty, which ends the search for the day, and nothing is
  // changed before a coach has been drawn.
  ChiefData& root = *cntry.Main();
  const auto& conf = ConfManager::Instance();

  // The draws below are GameTool's weighted picks over the rows, the teams and the
  // eligible coaches, made without building their candidate lists.
  const auto& state_rows = conf.CoachStates;
  const int state_at = GameTool::RandomPlace(state_rows.Size(), [&](std::size_t i) { return state_rows.At(i).second.trf_weight; });
  if (state_at < 0) return;
  const CoachState* state = &state_rows.At(static_cast<std::size_t>(state_at)).second;
  const auto& teams = cntry.TeamMgr().Datas();
  // A team without a coach weighs ten times one that has a coach, so vacancies are mostly filled
  // first while a sitting coach can still be replaced. With one vacancy and ten staffed teams, the
  // vacancy gets 10 of 20.
  const int slot = GameTool::RandomPlace(teams.Size(), [&](std::size_t i) {
    const TeamData* t = teams.At(i).second.get();
    return t && t->Coach() != 0 ? 1 : 10;
  });
  if (slot < 0) return;
  const int kind = teams.At(static_cast<std::size_t>(slot)).first;
  TeamData* team = cntry.TeamMgr().GetData(kind);
  if (!team) return;
  const int std_player = cntry.StdPlayer();
  // A kind whose coach standard gives no wage divisor can hire nobody.
  if (!CoachData::CanWage(std_player, kind)) return;

  // Only free coaches and coaches under contract can be drawn.
  const bool free = state->state == CoachStateFree;
  if (!free && state->state != CoachStateContract) return;
  // The post is checked before the ability and the wage, whose terms are read of the
  // team kind's row once.
  const CoachData::TeachTerms terms = CoachData::Terms(std_player, kind);
  // Kept between calls, so a search allocates nothing; the abilities are the draw's weights.
  static thread_local std::vector<CoachData*> eligible;
  // Filled in step with eligible: abilities[i] must belong to eligible[i], because the draw weighs
  // by one list and its place is then used in the other.
  static thread_local std::vector<int> abilities;
  eligible.clear();
  abilities.clear();
  const std::int64_t money = cntry.Money();
  // Tests one coach and, if he passes, adds him to both lists. It changes neither the coach nor
  // the country, so the registry's lists can be walked while it runs.
  auto look_at = [&](CoachData* coach) {
    if (coach->StateEnum() == CoachStateRetire) return;
    const ::TeachData& post = coach->TeachData();
    if (free) {
      if (post.Main() != TeamMainNone) return;
      // Most free coaches ask more than the country has (ever more of them as the
      // registry grows): the wage is weighed before the ability.
      if (money < coach->TeachWage(terms) || !coach->CanTeach(terms)) return;
    } else {
      if (post.Main() == TeamMainNone || post.Days() < state->trf_days) return;
      // Coaches employed by this country itself, or by the country whose id root.Chose() returns,
      // are never approached.
      if (post.Main() == TeamMainCntry && (post.Ident() == cntry.ID() || post.Ident() == root.Chose())) return;
      // A coach under contract costs his transfer fee on top of the wage, added in 64 bits. With
      // money 500, a fee of 300 and a wage of 250 he is left out, though either sum alone could be
      // paid.
      if (!coach->CanTeach(terms) || money < coach->TrfCost() + static_cast<std::int64_t>(coach->TeachWage(terms))) {
        return;
      }
    }
    eligible.push_back(coach);
    abilities.push_back(coach->CA());
  };
  // A free coach is one without a post, a coach under contract one whose post has lasted
  // the state's days: the registry lists both kinds apart, in its order (the second list
  // may hold a few more, whom the checks above leave out).
  if (free) {
    for (CoachData* coach : root.CoachMgr().Unposted()) look_at(coach);
  } else {
    for (CoachData* coach : root.CoachMgr().LongPosted(state->trf_days)) look_at(coach);
  }
  const int at = GameTool::RandomPlace(eligible.size(), [](std::size_t i) { return abilities[i]; });
  CoachData* coach = at >= 0 ? eligible[static_cast<std::size_t>(at)] : nullptr;
  eligible.clear();  // no pointer to a coach is kept past the search
  if (!coach) return;

  // A sitting coach leaves through DoLeave; an id with no coach behind it is simply cleared from
  // the team.
  if (team->Coach() != 0) {
    if (CoachData* old = root.CoachMgr().GetData(team->Coach())) {
      old->DoLeave(&cntry);
    } else {
      team->Coach(0);
    }
  }

  std::int64_t fee = 0;
  if (state->state == CoachStateContract) {
    const ::TeachData& post = coach->TeachData();
    ClubData* club_employer = post.Main() == TeamMainClub ? root.ClubMgr().GetData(post.Ident()) : nullptr;
    CntryData* cntry_employer = post.Main() == TeamMainCntry ? root.CntryMgr().GetData(post.Ident()) : nullptr;
    const int employer_impact = club_employer ? club_employer->Impact() : (cntry_employer ? cntry_employer->Impact() : 0);
    // The two employers pull with the wish of the team kind times their impact. A wish of 3 and
    // impact 40 here against 2 and 30 there gives 120 to 60, so the coach comes in about two cases
    // of three. An employer that cannot be found pulls with 0.
    const std::int64_t w1 = static_cast<std::int64_t>(WishTeach(kind)) * cntry.Impact();
    const std::int64_t w2 = static_cast<std::int64_t>(WishTeach(post.Kind())) * employer_impact;
    if (GameTool::Random(0, ClampInt(w1 + w2)) >= w1) return;
    fee = coach->TrfCost();
    ::TeamMgr* teams = nullptr;
    if (club_employer) {
      club_employer->Fiscal().AddIncome(fee);
      teams = &club_employer->TeamMgr();
    } else if (cntry_employer) {
      cntry_employer->AddMoney(fee);
      teams = &cntry_employer->TeamMgr();
    }
    if (teams) {
      // The old team's post is cleared only if it still names this coach, so a team that already
      // has someone else keeps him.
      if (TeamData* held = teams->GetData(post.Kind()); held && held->Coach() == coach->ID()) held->Coach(0);
    }
  }
  const int wage = coach->TeachWage(std_player, kind);
  // A free coach costs just the wage, since the fee is still 0 for him.
  cntry.AddMoney(-(fee + wage));
  coach->DealTeach(&cntry, kind, wage);
  UnionOprt::SignCoach(cntry, *coach, *team);
}

// Power takes a random step every day, multiplied by WorkMul for the master country. The
// registered players, coaches and judges move only on the monthly update day, so everything below
// the day check runs once a month.
void CntrySeason::PropUpdate(CntryData& cntry) {
  ChiefData& root = *cntry.Main();
  static const ConstIntRef kPowerDw("PowerRandDw");
  static const ConstIntRef kPowerUp("PowerRandUp");
  static const ConstIntRef kUpdateDay("CntryUpdateDay");
  int power = GameTool::Random(kPowerDw.Get(), kPowerUp.Get());
  if (cntry.IsMaster()) power = ClampInt(static_cast<std::int64_t>(power) * root.TimingMgr().WorkMul());
  cntry.AddPower(power);

  if (DayOfMonth(root) != kUpdateDay.Get()) return;
  float eff_player = 0.0f;
  float eff_coach = 0.0f;
  float eff_judge = 0.0f;
  // The cities' effects add up, so each further city speeds growth, and a country without cities
  // has 0 for all three.
  for (const CityData* city : cntry.Citys()) {
    eff_player += city->EffPlayer();
    eff_coach += city->EffCoach();
    eff_judge += city->EffJudge();
  }
  const CntryEnvir* env = EnvRow(cntry);
  float divisor = env ? static_cast<float>(env->figure_upd) : 0.0f;
  // This divisor is used in grow, so it must be above zero. A missing environment row arrives here
  // as 0 and is treated like a bad value.
  if (!(divisor > 0.0f)) {
    engine::Log::Error("country " + std::to_string(cntry.ID()) + ": environment " + std::to_string(cntry.EnvIndex()) +
                       " has no positive figure_upd; 1 is used");
    divisor = 1.0f;
  }
  // Growth is the effect times the width of the limits over the divisor, give or take 5 percent.
  // An effect of 0.5 with limits 1000 to 5000 and divisor 10 adds about 190 to 210; from 4900 that
  // stops at 5000. The inner max keeps the bounds in order if the limits are reversed, since
  // std::clamp is undefined for a low bound above the high one.
  auto grow = [divisor](int reg, float eff, std::pair<int, int> limit) {
    const float x = eff * static_cast<float>(static_cast<std::int64_t>(limit.second) - limit.first);
    const int d = NumTool::ToInt(GameTool::Random(x * 0.95f / divisor, x * 1.05f / divisor, -1));
    const std::int64_t next = static_cast<std::int64_t>(reg) + d;
    return ClampInt(std::clamp<std::int64_t>(next, limit.first, std::max(limit.first, limit.second)));
  };
  // Kept because the setters below overwrite them. The note reports the change after the limits
  // were applied, so growth cut short at a limit shows as the smaller number.
  const int old_player = cntry.RegPlayer();
  const int old_coach = cntry.RegCoach();
  const int old_judge = cntry.RegJudge();
  cntry.RegPlayer(grow(old_player, eff_player, cntry.LmtPlayer()));
  cntry.RegCoach(grow(old_coach, eff_coach, cntry.LmtCoach()));
  cntry.RegJudge(grow(old_judge, eff_judge, cntry.LmtJudge()));
  cntry.CalcPotent();
  if (cntry.IsMaster()) {
    root.AppendNote(&cntry, "GameNote3002",
                    {cntry.KindName(), cntry.Name(), Signed(ClampInt(static_cast<std::int64_t>(cntry.RegPlayer()) - old_player)),
                     Signed(ClampInt(static_cast<std::int64_t>(cntry.RegCoach()) - old_coach)),
                     Signed(ClampInt(static_cast<std::int64_t>(cntry.RegJudge()) - old_judge))});
  }
}

// Looks up the row itself for a call that has none at hand, while NextDay passes its own. The
// other dated steps have the same pair.
void CntrySeason::RandUpdate(CntryData& cntry) { RandUpdate(cntry, cntry.Conf()); }

void CntrySeason::RandUpdate(CntryData& cntry, const CntryItem* conf) {
  if (!conf || MonthDay(*cntry.Main()) != conf->prop_random) return;
  const auto& rows = ConfManager::Instance().CntryRands;
  std::vector<int> slots;
  // Places are numbered from 1, so that 0 is left to mean nothing was drawn; the row is therefore
  // found at the place minus 1.
  for (std::size_t i = 0; i < rows.size(); ++i) slots.push_back(static_cast<int>(i) + 1);
  const int at = GameTool::Random(slots, GameWeightEvent<int>([&](int s) {
                                    return RandWeight(cntry, rows[static_cast<std::size_t>(s - 1)]);
                                  }));
  if (at <= 0) return;
  const CntryRand& row = rows[static_cast<std::size_t>(at - 1)];
  switch (row.kind) {
    case 1: UnionOprt::UpEnvir(cntry); break;
    case 2:
    case 3:
    case 4: UnionOprt::UpStandard(cntry, row.kind - 1); break;
    case 5: {
      const std::vector<MatchData*> matchs = cntry.Matchs();
      // The second draw, now among the competitions. Money has not changed since the kind was
      // weighed, but the result is still checked for null before use.
      MatchData* match = GameTool::Random(matchs, GameWeightEvent<MatchData*>([&cntry](MatchData* m) {
                                            return SpreadWeight(cntry, *m);
                                          }));
      int add = 0;
      if (match) UnionOprt::DealSpread(cntry, *match, add);
      break;
    }
    default: break;
  }
}

void CntrySeason::CityPolicy(CntryData& cntry) {
  ChiefData& root = *cntry.Main();
  static const ConstIntRef kCityPolicyDay("CityPolicyDay");
  if (DayOfMonth(root) != kCityPolicyDay.Get()) return;
  const CntryEnvir* env = EnvRow(cntry);
  if (!env) return;
  // The sign chooses the direction and the size is the monthly chance in percent: 30 adds a policy
  // to a city in about 30 months of 100, -30 removes one as often, and 0 does neither.
  const int c = env->city_policy;
  const auto& table = ConfManager::Instance().CityPolicys;
  std::vector<const ::CityPolicy*> policys;
  for (const auto& [id, row] : table) policys.push_back(&row);
  const int total = static_cast<int>(policys.size());
  const std::vector<CityData*> citys = cntry.Citys();
  if (c >= 0) {
    if (!Chance(c)) return;
    // Cities that already hold as many policies as the table has get weight 0, so the policy draw
    // below has something left to give.
    CityData* city = GameTool::Random(citys, GameWeightEvent<CityData*>([total](CityData* x) {
                                        return x->Policys().Count() < total ? 1 : 0;
                                      }));
    if (!city) return;
    const ::CityPolicy* row = GameTool::Random(policys, GameWeightEvent<const ::CityPolicy*>([city](const ::CityPolicy* p) {
                                                 return city->Policys().Has(p->id) ? 0 : p->weight;
                                               }));
    if (row) city->AddPolicy(*row);
  } else {
    // Negated in 64 bits for the comparison, because the lowest int has no positive counterpart.
    // Anything beyond 100 counts as 100, so -150 acts on every policy day.
    if (!Chance(-static_cast<std::int64_t>(c) > 100 ? 100 : -c)) return;
    CityData* city = GameTool::Random(citys, GameWeightEvent<CityData*>([](CityData* x) {
                                        return x->Policys().Count() > 0 ? 1 : 0;
                                      }));
    if (!city) return;
    // The same weight serves for adding and removing, so a policy that is adopted more readily is
    // also dropped more readily.
    const ::CityPolicy* row = GameTool::Random(policys, GameWeightEvent<const ::CityPolicy*>([city](const ::CityPolicy* p) {
                                                 return city->Policys().Has(p->id) ? p->weight : 0;
                                               }));
    if (row) city->DelPolicy(*row);
  }
}

void CntrySeason::RestUpdate(CntryData& cntry) { RestUpdate(cntry, cntry.Conf()); }

// Each rest list holds its first day and then its last. Transfer windows open on the first and
// close on the last, for winter and summer alike.
void CntrySeason::RestUpdate(CntryData& cntry, const CntryItem* conf) {
  if (!conf) return;
  const int md = MonthDay(*cntry.Main());
  // A list that is too short never matches, so a country may leave out a rest period or its end.
  auto at = [md](const std::vector<int>& rest, std::size_t i) { return rest.size() > i && rest[i] == md; };
  const bool open = at(conf->winter_rest, 0) || at(conf->summer_rest, 0);
  const bool close = at(conf->winter_rest, 1) || at(conf->summer_rest, 1);
  if (!open && !close) return;
  for (ClubData* club : cntry.Members()) {
    // If one rest starts on the day another ends, opening wins and the closing is skipped.
    if (open) {
      club->StdUpdate();
      club->TrfWindow(1);
    } else {
      club->TeamUpdate();
      club->TrfWindow(0);
    }
    // Gives way between clubs, never between a club's update and its window, so no club is left
    // half done.
    SlicedWork::Yield();
  }
}

void CntrySeason::ClubInvest(CntryData& cntry) { ClubInvest(cntry, cntry.Conf()); }

void CntrySeason::ClubInvest(CntryData& cntry, const CntryItem* conf) {
  if (!conf || MonthDay(*cntry.Main()) != conf->club_invest) return;
  for (ClubData* club : cntry.Members()) {
    // The books are settled before the yearly injection, so the new money enters accounts that are
    // already closed for the period.
    club->Fiscal().DoSettle();
    ClubSeason::DealInvest(*club);
  }
}

void CntrySeason::TyconState(CntryData& cntry) { TyconState(cntry, cntry.Conf()); }

void CntrySeason::TyconState(CntryData& cntry, const CntryItem* conf) {
  if (!conf || MonthDay(*cntry.Main()) != conf->tycon_state) return;
  for (TyconData* tycon : cntry.Tycons()) tycon->StateUpd();
}

void CntrySeason::LeagueUpdw(CntryData& cntry) { LeagueUpdw(cntry, cntry.Conf()); }

// Works through the country's leagues from the top down. In each, the best of the final table go
// up one league and the worst go down one; the last league instead exchanges its worst with clubs
// that play in no league.
void CntrySeason::LeagueUpdw(CntryData& cntry, const CntryItem* conf) {
  ChiefData& root = *cntry.Main();
  if (!conf || MonthDay(root) != conf->league_updw) return;
  // Collected before any club moves, so a club dropped from the last league in this pass cannot be
  // drawn straight back in.
  std::vector<int> free;
  for (const ClubData* club : cntry.Members()) {
    if (club->Match() == 0) free.push_back(club->ID());
  }
  const std::vector<int>& leagues = conf->leagues;
  for (std::size_t i = 0; i < leagues.size(); ++i) {
    MatchData* league = root.MatchMgr().GetData(leagues[i]);
    if (!league || league->Steps().empty()) continue;
    const StepData& last = league->Steps().back();
    if (last.Groups().empty()) continue;
    // The ranking comes from the first group of the league's last step; clubs outside that group
    // are not moved by it.
    const std::vector<GroupUnit> table = league->GroupRank(last.Step(), last.Groups().front());
    const int size = static_cast<int>(table.size());
    // A club already moved in this pass (it no longer plays in this league) stays put.
    auto club_of = [&](const GroupUnit& unit) -> ClubData* {
      // This matters when the promotion and relegation places overlap: with 5 clubs, 3 up and 3
      // down, the third is promoted first and then passed over among the last three.
      ClubData* club = root.ClubMgr().GetData(unit.ID());
      return club && club->Match() == league->ID() ? club : nullptr;
    };
    if (i > 0 && league->UpCount() >= 1) {
      MatchData* upper = root.MatchMgr().GetData(leagues[i - 1]);
      const int n = std::min(league->UpCount(), size);
      for (int k = 0; k < n && upper; ++k) {
        if (ClubData* club = club_of(table[static_cast<std::size_t>(k)])) MoveClub(*club, *league, upper);
      }
    }
    if (league->DwCount() < 1) continue;
    if (i + 1 < leagues.size()) {
      MatchData* lower = root.MatchMgr().GetData(leagues[i + 1]);
      const int n = std::min(league->DwCount(), size);
      for (int k = 0; k < n && lower; ++k) {
        // Counts from the bottom of the table: with 12 clubs, k = 0 is place 11, the last.
        if (ClubData* club = club_of(table[static_cast<std::size_t>(size - 1 - k)])) MoveClub(*club, *league, lower);
      }
      continue;
    }
    // No more clubs drop out than there are free clubs to replace them: 3 relegation places and 2
    // free clubs mean 2 out and 2 in. The number leaving is also held to the size of the table.
    const int n = std::min(league->DwCount(), static_cast<int>(free.size()));
    const int out = std::min(n, size);
    for (int k = 0; k < out; ++k) {
      if (ClubData* club = club_of(table[static_cast<std::size_t>(size - 1 - k)])) MoveClub(*club, *league, nullptr);
    }
    const std::vector<int> drawn = GameTool::Random(free, n, false, GameWeightEvent<int>([&root](int id) {
                                                      const ClubData* c = root.ClubMgr().GetData(id);
                                                      // The squared player standard favours strong clubs:
                                                      // a standard of 6 weighs 36 against 9 for a standard
                                                      // of 3, four times as much.
                                                      const std::int64_t s = c ? c->StdPlayer() : 0;
                                                      return ClampInt(s * s);
                                                    }));
    for (int id : drawn) {
      if (ClubData* club = root.ClubMgr().GetData(id)) {
        // An entrant has no league to leave, so MoveClub does not fit and both ends of the link
        // are set here.
        club->UpdMatch(league);
        league->Joins().Add(id);
      }
    }
  }
}

void CntrySeason::FigureIntake(CntryData& cntry) { FigureIntake(cntry, cntry.Conf()); }

// The intakes are calls on the chief's data, not on this country, which is why NextDay makes them
// for the master country alone; running this for others would repeat them. The three dates are
// tested separately, so they may fall on the same day.
void CntrySeason::FigureIntake(CntryData& cntry, const CntryItem* conf) {
  ChiefData& root = *cntry.Main();
  if (!conf) return;
  const int md = MonthDay(root);
  if (md == conf->new_player) root.NewPlayers(false);
  if (md == conf->new_coach) root.NewCoachs(false);
  if (md == conf->new_judge) root.NewJudges(false);
}

void CntrySeason::SponsUpdate(CntryData& cntry) {
  const int today = cntry.Main()->Today();
  // The ids are gathered first because erasing inside the loop would disturb the container being
  // walked. A sponsor ends on its date itself, and one already past it goes too.
  std::vector<int> ended;
  for (const auto& [id, spons] : cntry.Sponss()) {
    if (spons.Date() <= today) ended.push_back(id);
  }
  for (int id : ended) cntry.Sponss().Erase(id);
}

namespace {

// The association's people as they are before any of them grows, in its order; the list
// is kept between months, so that the monthly growth allocates nothing.
template <typename T, typename Mgr>
const std::vector<T*>& Present(const Mgr& mgr, const IdentSet& set) {
  // Each combination of types has its own list, so coaches and judges do not overwrite each other.
  // The returned reference holds good only until the next call with the same types on this thread.
  static thread_local std::vector<T*> list;
  list.clear();
  for (int id : set.idents) {
    if (T* unit = mgr.GetData(id)) list.push_back(unit);
  }
  return list;
}

}  // namespace

// Coaches and judges grow in every country this is called for, while takeovers and foundings are
// left to the master country. Without a row for their kind, the people concerned do not grow that
// month.
void CntrySeason::NextMonth(CntryData& cntry) {
  ChiefData& root = *cntry.Main();
  // The kind rows and the day, looked up once for the association's people (when it
  // has any).
  if (const auto& coaches = Present<CoachData>(root.CoachMgr(), cntry.CoachSet()); !coaches.empty()) {
    if (const FigureKind* kind = ConfManager::Instance().FigureKinds.Find(FigureKindCoach)) {
      const int today = root.Today();
      for (CoachData* coach : coaches) coach->GrowHandle(static_cast<float>(cntry.StdCoach()), *kind, today);
    }
  }
  if (const auto& judges = Present<JudgeData>(root.JudgeMgr(), cntry.JudgeSet()); !judges.empty()) {
    if (const FigureKind* kind = ConfManager::Instance().FigureKinds.Find(FigureKindJudge)) {
      const int today = root.Today();
      for (JudgeData* judge : judges) judge->GrowHandle(static_cast<float>(cntry.StdJudge()), *kind, today);
    }
  }
  if (!cntry.IsMaster()) return;
  TyconInvest(cntry);
  ClubCreate(cntry);
}

void CntrySeason::TyconInvest(CntryData& cntry) {
  ChiefData& root = *cntry.Main();
  static const ConstIntRef kTyconInvestDay("TyconInvestDay");
  // The monthly pass has to run on this very day of the month for a takeover to happen; ClubCreate
  // has the same condition with its own day.
  if (DayOfMonth(root) != kTyconInvestDay.Get()) return;
  const CntryEnvir* env = EnvRow(cntry);
  if (!env || !Chance(env->tycon_invest)) return;
  const std::vector<ClubData*> members = cntry.Members();
  // Only clubs with an owner can be drawn, weighted by impact and by the owner's state. An impact
  // of 50 weighs 100 at state 0, 50 at state 1 and nothing at state 2. An owner id without a tycon
  // behind it counts as state 0.
  ClubData* club = GameTool::Random(members, GameWeightEvent<ClubData*>([&root](ClubData* c) {
                                      const int owner = c->Fiscal().Tycon();
                                      if (owner <= 0) return 0;
                                      const TyconData* t = root.TyconMgr().GetData(owner);
                                      const std::int64_t state = t ? t->State() : 0;
                                      return ClampInt((2 - state) * c->Impact());
                                    }));
  if (!club) return;
  TyconData* tycon = TyconTool::RandomTycon(*club, false);
  if (tycon) club->TyconBuy(*tycon);
}

void CntrySeason::ClubCreate(CntryData& cntry) {
  ChiefData& root = *cntry.Main();
  static const ConstIntRef kClubCreateDay("ClubCreateDay");
  if (DayOfMonth(root) != kClubCreateDay.Get()) return;
  const CntryEnvir* env = EnvRow(cntry);
  if (!env || !Chance(env->club_create)) return;
  std::unique_ptr<ClubData> club = ClubTool::CreateClub(cntry);
  if (!club) return;
  // Read before the move below, which leaves the pointer empty. The pending list then owns the
  // club, and the event carries only the id, so the club has to be stored before the event is
  // queued.
  const int id = club->ID();
  root.ClubMgr().Pends().Set(id, std::move(club));
  auto args = JsonObject::Make();
  args->Set("id", id);
  root.QueueEvent("ClubCreate", std::move(args));
}

void CntrySeason::NextYear(CntryData& cntry) { cntry.Invite().Update(cntry); }

// Turns a pending offer into a club of the registry, or returns null when there is no such offer
// or it has lapsed. The pending entry goes in either case, so an offer can be taken up only once.
ClubData* CntrySeason::AcceptClub(ChiefData& root, int id) {
  auto& pends = root.ClubMgr().Pends();
  std::unique_ptr<ClubData>* held = pends.Find(id);
  if (!held || !*held) {
    pends.Erase(id);
    return nullptr;
  }
  // Moved out before the erase, which destroys the entry and leaves held pointing at nothing.
  std::unique_ptr<ClubData> club = std::move(*held);
  pends.Erase(id);
  // The owner drawn at founding may have bought another club while the offer waited;
  // he cannot own both, so the offer lapses.
  const int owner = club->Fiscal().Tycon();
  // A club without an owner skips this check. When the offer lapses, the club is destroyed on
  // return, as nothing else owns it by then.
  if (owner > 0) {
    const TyconData* tycon = root.TyconMgr().GetData(owner);
    if (!tycon || tycon->Club() != 0) {
      engine::Log::Warning("offered club " + std::to_string(id) + " lost its owner while waiting; it is not founded");
      return nullptr;
    }
  }
  ClubData* added = root.ClubMgr().Add(std::move(club));
  // The window follows the country's rest periods on the day the club is founded.
  if (const CntryData* cntry = added ? added->UnionData() : nullptr) {
    // Whatever window the club was created with, it ends up closed unless the country allows
    // transfers today.
    added->TrfWindow(0);
    if (cntry->CanTransfer()) added->TrfWindow(1);
  }
  return added;
}

// Erasing the entry also destroys the club, since the pending list is its owner.
void CntrySeason::RefuseClub(ChiefData& root, int id) { root.ClubMgr().Pends().Erase(id); }
