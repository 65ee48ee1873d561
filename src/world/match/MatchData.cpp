/*
 * Runs one competition as a daily state machine kept in over_ and date_: over_ is 1 while waiting
 * for the start date, -1 while stages are played and 0 while waiting for the closing date, and
 * date_ holds the month-day of the next action. NextDay calls Act on that day; Act opens an
 * edition, draws a stage, plays a matchday or closes the edition, and each action sets the next
 * date. A stage moves through CheckDual, DualDeal and StepNext in that order, with CheckDual able
 * to stop and leave the matchday to the player. Money flows through money_: RelaySign fills it,
 * UnionDiv and JoinDiv take their percentages, and RankDiv pays out from the rest and resets it to
 * zero. Settings come from the tables by id_, so a missing row has to be expected throughout.
 */
#include "world/match/MatchData.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/assist/AssistData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/FightData.h"
#include "world/match/MatchStgy.h"
#include "world/match/MatchTool.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"
#include "world/union/UnionMgr.h"
#include "world/union/WorldData.h"

namespace {

// Actions one day may take when each sets the next date to the same day.
constexpr int kSameDayActs = 10;

std::string Str(std::int64_t v) { return std::to_string(v); }

}  // namespace

// A new competition waits for its start date with no stages, entrants or money.
void MatchData::Init(const MatchItem& conf) {
  steps_.clear();
  prize_.Init(conf.id);
  joins_.Clear();
  rank_ = 0;
  money_ = 0;
  over_ = 1;
  relay_ = 0;
  id_ = conf.id;
  date_ = conf.start_date;
  undiv_ = conf.union_div;
  impact_ = conf.impact;
  level_ = CalcLevel(false);
  // The score is the ceiling UpdImpact keeps the impact under: 1000 above the starting impact, at
  // most 10000. An impact of 3000 gives 4000, and 9500 gives 10000.
  score_ = std::min(conf.impact + 1000, 10000);
}

// Restores a saved competition. The level is not saved, so it is worked out again from the loaded
// impact at the end.
void MatchData::Init(const JsonObject* table) {
  steps_.clear();
  joins_.Clear();
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "rank", rank_, 0);
  DataTool::Parse(table, "date", date_, 0);
  DataTool::Parse(table, "over", over_, 0);
  DataTool::Parse(table, "relay", relay_, 0);
  DataTool::Parse(table, "money", money_, 0);
  DataTool::Parse(table, "undiv", undiv_, 0);
  DataTool::Parse(table, "score", score_, 0);
  DataTool::Parse(table, "impact", impact_, 0);
  // Loaded numbers are brought into range before use; a share outside 0 to 100 would make UnionDiv
  // take more than the whole sum or a negative one.
  money_ = NumTool::Money(money_);
  undiv_ = std::clamp(undiv_, 0, 100);
  rank_ = NumTool::Count(rank_);
  // The prizes are first set up from the id alone, so a save without a prize object still has a
  // usable record; a saved object then loads over it.
  prize_.Init(id_);
  if (table) {
    if (const JsonValue* prize = table->Find("prize"); prize && prize->IsObject()) prize_.Init(prize->ObjectPtr());
    if (const JsonValue* steps = table->Find("steps"); steps && steps->IsArray()) {
      for (const JsonValue& item : *steps->ArrayPtr()) {
        StepData& step = steps_.emplace_back();
        step.Init(item.ObjectPtr());
      }
    }
  }
  joins_.Parse(table, "joins");
  const MatchItem* conf_ = Conf();
  if (!conf_) engine::Log::Error("saved competition " + Str(id_) + " has no row in the tables; it stays idle");
  // Stage numbers and indexes are used as positions: a stage list that does not hold
  // stages 1, 2, ... with indexes inside their dates is a damaged save. Its edition is
  // dropped and ranked on its closing date from its entrants instead.
  bool sound = true;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i].Step() != static_cast<int>(i) + 1 || !steps_[i].IsSound()) sound = false;
  }
  if (!sound) {
    engine::Log::Error("saved competition " + Str(id_) + " has damaged stages; its edition is closed without them");
    steps_.clear();
    // Only a running edition needs closing. With the stages gone and over_ at 0, OverDeal later
    // takes its branch without stages and ranks the entrants by weighted draw.
    if (over_ < 0 && conf_) {
      over_ = 0;
      date_ = conf_->over_date;
    }
  }
  level_ = CalcLevel(false);
}

JsonObjectPtr MatchData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void MatchData::PackTo(W& w) const {
  // The values listed after the lambda are what the kept text is compared with. A member added to
  // the lambda must be added to that list and to the type of head_run_ as well, or a change in it
  // alone would not refresh the text.
  head_run_.Write(
      w,
      [this](auto& members) {
        members.Put("id", id_);
        members.Put("rank", rank_);
        members.Put("date", date_);
        members.Put("over", over_);
        members.Put("relay", relay_);
        members.Put("money", money_);
        members.Put("undiv", undiv_);
        members.Put("score", score_);
        members.Put("impact", impact_);
      },
      id_, rank_, date_, over_, relay_, money_, undiv_, score_, impact_);
  Json::PutPack(w, "prize", prize_);
  w.List("steps", [this](auto& items) {
    for (const StepData& step : steps_) Json::AddPack(items, step);
  });
  joins_run_.Write(
      w, [this](auto& members) { DataTool::EncodeTo(members, "joins", joins_.idents); }, joins_.idents);
}
// The template body lives in this source file, so other sources can link only against the writers
// instantiated here; a new writer type needs its own line.
template void MatchData::PackTo(Json::TreeWriter&) const;
template void MatchData::PackTo(Json::TextWriter&) const;

// Stage numbers start at 1 while the vector starts at 0, so stage 3 is element 2. This holds
// because Act appends stages in order and loading drops a list that breaks the order.
StepData* MatchData::Step(int step) {
  if (step < 1 || step > static_cast<int>(steps_.size())) return nullptr;
  return &steps_[static_cast<std::size_t>(step - 1)];
}

const MatchStep* MatchData::StepRow(int step) const {
  const auto* rows = ConfManager::Instance().MatchSteps.Find(id_);
  return rows ? rows->Find(step) : nullptr;
}

const MatchItem* MatchData::Conf() const { return ConfManager::Instance().MatchItems.Find(id_); }

// This getter and the ones below fall back to an empty string or 0 when the row is missing. Zero
// is neither a club nor a country competition, and the code that tests for clubs then takes the
// country path.
std::string MatchData::Name() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->name : std::string();
}
std::string MatchData::Stgy() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->stgy : std::string();
}
int MatchData::KindEnum() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->kind : 0;
}
int MatchData::MainEnum() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->main : 0;
}
int MatchData::TeamKind() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->team : 0;
}
int MatchData::Union() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->union_ : 0;
}
int MatchData::CountLmt() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->count_lmt : 0;
}
int MatchData::UpCount() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->up_count : 0;
}
int MatchData::DwCount() const {
  const MatchItem* conf_ = Conf();
  return conf_ ? conf_->dw_count : 0;
}

int MatchData::UnionLevel() const {
  const UnionItem* row = ConfManager::Instance().UnionItems.Find(Union());
  return row ? row->level : 0;
}

bool MatchData::OfMaster() const { return Union() == Main()->Chose(); }
// A competition of the union the player chose is played match by match even if its row says
// otherwise. For the others without the flag StepDate gives -1, so the edition goes straight to
// its closing date.
bool MatchData::IsFight() const {
  const MatchItem* conf_ = Conf();
  return (conf_ && conf_->is_fight > 0) || OfMaster();
}

// True when the competition belongs to the world's union or to one of the two unions of the
// player's country. This is wider than OfMaster, which compares with the chosen union.
bool MatchData::HasMaster() const {
  const int u = Union();
  if (const WorldData* world = Main()->World(); world && u == world->Union()) return true;
  const CntryData* master = Main()->Master();
  return master && (u == master->ContUnion() || u == master->AreaUnion());
}

bool MatchData::IsMasked() const {
  const AssistData* assist = Main()->Assist();
  // The list is reached through a non-const accessor, hence the cast; here it is only asked
  // whether it holds the id.
  return assist && const_cast<AssistData*>(assist)->MaskMatchs().Has(id_);
}

::UnionData* MatchData::UnionData() const { return Main()->UnionMgr().GetData(Union()); }

// Drops the year from a yyyymmdd date: 20300315 becomes 315, the form date_ is kept in.
int MatchData::TodayMd() const { return Main()->Today() % 10000; }

std::string MatchData::FightName(int id) const {
  if (MainEnum() == MatchMainClub) {
    const ClubData* club = Main()->ClubMgr().GetData(id);
    return club ? club->Name() : std::string();
  }
  const CntryData* cntry = Main()->CntryMgr().GetData(id);
  return cntry ? cntry->Name() : std::string();
}

// Null when the entrant does not exist or has no team of this kind; callers check for it.
TeamData* MatchData::GetTeam(int id) const {
  if (MainEnum() == MatchMainClub) {
    ClubData* club = Main()->ClubMgr().GetData(id);
    return club ? club->TeamMgr().GetData(TeamKind()) : nullptr;
  }
  CntryData* cntry = Main()->CntryMgr().GetData(id);
  return cntry ? cntry->TeamMgr().GetData(TeamKind()) : nullptr;
}

// The ratio is a percentage of the impact: with an impact of 3000, a ratio of 50 gives 1500.
int MatchData::PrizeScore(float ratio) const {
  return NumTool::ToInt(static_cast<float>(impact_) * ratio / 100.0f);
}
int MatchData::PrizeImpact(float ratio) const {
  return NumTool::ToInt(static_cast<float>(impact_) * ratio / 100.0f);
}

void MatchData::QueueEvent(const char* name, JsonObjectPtr args) { Main()->QueueEvent(name, std::move(args)); }

void MatchData::NextDay() {
  const MatchItem* conf_ = Conf();
  if (!conf_) return;
  const int today = TodayMd();
  if (dual_wait_ && (date_ != today || over_ >= 0)) {
    // The player's matchday was never settled (its event was dropped) and the day has
    // moved on: play it silently rather than wait for the same date next year.
    dual_wait_ = false;
    if (over_ < 0 && !steps_.empty() && !steps_.back().IsOver()) {
      engine::Log::Warning("competition " + Str(id_) + ": unanswered matchday played without the player");
      // The null argument makes DualDeal simulate the player's own pairing too. StepNext must
      // follow, since it moves date_ off the missed day; if the new date is today, the code below
      // acts on it.
      DualDeal(steps_.back(), nullptr);
      StepNext(steps_.back());
    }
  }
  if (date_ != today) return;
  // One day can hold several actions, for instance drawing a stage and then playing its first
  // matchday. The loop runs on while Act allows it and the date stays today, and the limit stops a
  // chain of stages that all start on the same day.
  for (int i = 0; i < kSameDayActs; ++i) {
    if (!Act() || date_ != today) return;
  }
  engine::Log::Warning("competition " + Str(id_) + ": still due after " + Str(kSameDayActs) +
                       " actions on one day; the rest waits for the next date");
}

// The row is used here without a check, because NextDay returns early when it is missing.
bool MatchData::Act() {
  const MatchItem* conf_ = Conf();
  if (over_ >= 1) {
    const int d = Main()->TimeMgr()->CurrentYear() - conf_->last_year;
    const int inter = conf_->inter_year;
    // With an interval of 0 the edition is held in last_year alone. With an interval of 4 and a
    // last_year of 2018, 2022 is held (4 % 4 is 0) and 2020 is not (2 % 4 is 2).
    const bool held = inter == 0 ? d == 0 : d % inter == 0;
    // The date is left as it is, so the question comes up again on the same day next year.
    if (!held) return false;
    joins_.Clear();
    steps_.clear();
    MatchTool::StartHandle(*this);
    if (OfMaster() || UpCntry()) Main()->AppendNote(this, "GameNote8002", {Name()});
    // This has to come after the entrants are set, because the broadcast fee and the entrants'
    // shares both depend on how many there are.
    RelayDeal();
    const int s = StepDate(1);
    date_ = s;
    // Without a playable first stage the edition skips the running state and waits for its closing
    // date.
    if (s < 0) {
      over_ = 0;
      date_ = conf_->over_date;
    } else {
      over_ = -1;
    }
    Main()->DoMatchChange(this);
    if (HasMaster() && MainEnum() == MatchMainCntry) {
      auto args = JsonObject::Make();
      args->Set("id", id_);
      const CntryData* master = Main()->Master();
      args->Set("join", master != nullptr && joins_.Has(master->ID()));
      QueueEvent("MatchStart", std::move(args));
    }
    return true;
  }
  if (over_ == 0) {
    // State and date are reset before the closing work, so whatever OverDeal notifies already sees
    // the competition waiting for its next start. Returning false keeps it from reopening on the
    // same day.
    over_ = 1;
    date_ = conf_->start_date;
    OverDeal();
    return false;
  }
  if (!steps_.empty() && !steps_.back().IsOver()) {
    StepData& step = steps_.back();
    // The player has to settle this matchday: stage and date stay unchanged until DualDeal is
    // called with the result, or until NextDay finds the day has passed.
    if (!CheckDual(step)) return false;
    DualDeal(step, nullptr);
    StepNext(step);
    return true;
  }
  // The previous stage is over or there is none yet, so the next one is appended, drawn and dated
  // on its start date.
  const int n = steps_.empty() ? 1 : steps_.back().Step() + 1;
  StepData& step = steps_.emplace_back();
  step.Init(n);
  MatchTool::StepHandle(*this, step);
  if (step.Dates().empty()) {
    // Nothing to play in this stage (no strategy, no entrants or no pairings): it is
    // over at once and the edition moves on.
    engine::Log::Warning("competition " + Str(id_) + " stage " + Str(n) + " has no matchday; it is skipped");
    StepNext(step);
  } else {
    // If the first matchday is today, NextDay's loop calls Act again and it is played at once.
    date_ = step.Dates()[static_cast<std::size_t>(step.Index())];
  }
  return true;
}

// A positive start date in the row is a fixed month-day; zero or a negative one counts days from
// today. On 20300328 a value of -7 gives 20300404 and so 404, and 0 gives today, which lets stages
// follow each other on one day.
int MatchData::StepDate(int step) const {
  if (!IsFight() || !StepRow(step)) return -1;
  const int start = StepRow(step)->start_date;
  if (start > 0) return start;
  return MatchStgy::AddDays(Main()->Today(), -start) % 10000;
}

// Expects DualDeal to have advanced the stage already. It sets dates only; a following stage is
// created by Act when its date comes.
void MatchData::StepNext(StepData& step) {
  const MatchItem* conf_ = Conf();
  if (step.IsOver()) {
    const int s = StepDate(step.Step() + 1);
    date_ = s;
    if (s < 0) {
      over_ = 0;
      date_ = conf_ ? conf_->over_date : 0;
    }
  } else {
    date_ = step.Dates()[static_cast<std::size_t>(step.Index())];
  }
}

// Club competitions and muted ones are played without asking. Otherwise the first pairing with the
// player's country in it is handed over as an event.
bool MatchData::CheckDual(StepData& step) {
  if (MainEnum() == MatchMainClub || IsMasked()) return true;
  const std::size_t i = static_cast<std::size_t>(step.Index());
  const CntryData* master = Main()->Master();
  const int k = master ? master->ID() : 0;
  // Marks the matchday as waiting and returns false, so callers can return its result directly as
  // their own. The flag tells whether the player's country is one of the two sides.
  auto queue = [&](bool flag, int group, int unit1, int unit2) {
    auto args = JsonObject::Make();
    args->Set("step", step.Step());
    args->Set("flag", flag);
    args->Set("match", id_);
    args->Set("group", group);
    args->Set("unit1", unit1);
    args->Set("unit2", unit2);
    dual_wait_ = true;
    QueueEvent("MatchDual", std::move(args));
    return false;
  };
  for (const GroupData& group : step.Groups()) {
    if (group.Duals().size() <= i) continue;
    const GroupDual& dual = group.Duals()[i];
    // The pairings are stored both ways, host to away and away to host, so both maps are searched;
    // the event names the host first in either case.
    if (const int* away = dual.Hosts().Find(k)) return queue(true, group.Ident(), k, *away);
    if (const int* host = dual.Aways().Find(k)) return queue(true, group.Ident(), *host, k);
  }
  const MatchStep* row = StepRow(step.Step());
  // Stages with note 4 also raise the event when the player's country is not playing, provided the
  // competition concerns the player. It then names the last pairing of the first group.
  if (HasMaster() && row && row->note == 4 && !step.Groups().empty()) {
    const GroupData& group = step.Groups().front();
    if (group.Duals().size() > i && !group.Duals()[i].Hosts().Empty()) {
      const auto& hosts = group.Duals()[i].Hosts();
      const auto& last = hosts.At(hosts.Size() - 1);
      return queue(false, group.Ident(), last.first, last.second);
    }
  }
  return true;
}

bool MatchData::CheckDate(int date) const {
  if (MainEnum() != MatchMainClub) return true;
  // Works for both date forms, since the remainder leaves mmdd unchanged: 20300315 and 315 both
  // give 315.
  const int md = date % 10000;
  for (const MatchDate& window : ConfManager::Instance().MatchDates) {
    if (window.igday_beg <= md && md <= window.igday_end) return false;
  }
  if (ConfManager::Instance().CntryItems.Has(Union())) {
    // In a country's own competition club matches are kept off the days on which its transfers are
    // open.
    if (const CntryData* cntry = Main()->CntryMgr().GetData(Union())) return !cntry->CanTransfer(md);
  }
  return true;
}

// Sorts a copy, so the group keeps its stored order. CompareUnit2 must give a negative value only
// when the first entry ranks strictly ahead, because std::sort requires a strict ordering. Without
// a stage row a default rule is used.
std::vector<GroupUnit> MatchData::GroupRank(int step, const GroupData& group) const {
  std::vector<GroupUnit> list;
  list.reserve(group.Units().Size());
  for (const auto& [id, unit] : group.Units()) list.push_back(unit);
  const MatchStep* row = StepRow(step);
  const MatchStep none;
  const MatchStep& rule = row ? *row : none;
  std::sort(list.begin(), list.end(),
            [&](const GroupUnit& a, const GroupUnit& b) { return MatchTool::CompareUnit2(a, b, rule) < 0; });
  return list;
}

namespace {

// What the matchday's news needs of a played match.
struct Played {
  int host = 0;
  int away = 0;
  int goal1 = 0;
  int goal2 = 0;
  int point1 = 0;
  int point2 = 0;
  // True when the points belong in the score text; import ranks the matches when the main one is
  // chosen for the news.
  bool point = false;
  int import = 0;
};

// Goals 1 and 1 with points 4 and 3 read "1(4) : 1(3)" when points are wanted and the match has
// them, otherwise "1 : 1".
std::string ScoreText(const Played& m, bool points) {
  if (points && m.point) {
    return Str(m.goal1) + "(" + Str(m.point1) + ") : " + Str(m.goal2) + "(" + Str(m.point2) + ")";
  }
  return Str(m.goal1) + " : " + Str(m.goal2);
}

}  // namespace

std::function<void(const MatchData&, const MatchFightData&)> MatchData::on_played;

// Settles every pairing of the current matchday, writes the news and moves the stage on. A stage
// that is already over is left alone, so a late second call does not play anything again.
void MatchData::DualDeal(StepData& step, MatchFightData* done) {
  dual_wait_ = false;
  if (step.IsOver()) return;
  const std::size_t i = static_cast<std::size_t>(step.Index());
  std::vector<Played> played;
  for (GroupData& group : step.Groups()) {
    // Groups can have fewer matchdays than others; a group with none left sits this one out.
    if (group.Duals().size() < i + 1) continue;
    // A copy: the pairings stay as drawn while the table entries change.
    const OrderedMap<int, int> hosts = group.Duals()[i].Hosts();
    for (const auto& [host, away] : hosts) {
      GroupUnit* h = group.Unit(host);
      GroupUnit* a = group.Unit(away);
      if (!h || !a) continue;
      std::unique_ptr<MatchFightData> own;
      MatchFightData* fight = done;
      // The player's match is recognised by the address of its host entry, so it must have been
      // built from the entries of this very stage. Every other pairing gets a match of its own,
      // simulated at once.
      if (!done || done->side1 != h) {
        own = std::make_unique<MatchFightData>(*this, step, *h, *a);
        own->Start();
        fight = own.get();
      }
      MatchTool::CalcScore(*fight);
      if (on_played) on_played(*this, *fight);
      played.push_back({host, away, fight->side1_goal, fight->side2_goal, fight->side1_point, fight->side2_point,
                        fight->point_flag, fight->import});
    }
  }
  const MatchStep* row = StepRow(step.Step());
  if ((OfMaster() || UpCntry()) && row && !played.empty()) {
    // The main match is the one with the highest import; on a tie the earlier one stays.
    std::size_t big = 0;
    for (std::size_t m = 1; m < played.size(); ++m) {
      if (played[m].import > played[big].import) big = m;
    }
    // The highest-scoring match among the others, so the news names two matches
    // whenever the matchday has two.
    std::size_t high = played.size() > 1 && big == 0 ? 1 : 0;
    // With imports 5, 9, 3 and goals 2, 6, 4 the main match is the second. The search starts at
    // the first, passes over the second and settles on the third, as 4 beats 2. A single match
    // fills both places.
    for (std::size_t m = high + 1; m < played.size(); ++m) {
      if (m == big && played.size() > 1) continue;
      if (played[m].goal1 + played[m].goal2 > played[high].goal1 + played[high].goal2) high = m;
    }
    const Played& b = played[big];
    const Played& g = played[high];
    switch (row->note) {
      case 1:
        Main()->AppendNote(this, "GameNote8007",
                           {Name(), row->name, Str(static_cast<int>(i) + 1), FightName(b.host), ScoreText(b, false),
                            FightName(b.away), FightName(g.host), ScoreText(g, false), FightName(g.away)});
        break;
      case 2:
        Main()->AppendNote(this, "GameNote8008",
                           {Name(), row->name, FightName(b.host), ScoreText(b, true), FightName(b.away),
                            FightName(g.host), ScoreText(g, true), FightName(g.away)});
        break;
      // Notes 3 and 4 name matches in the order they were played, not by import, and note 3 needs
      // two of them.
      case 3:
        if (played.size() >= 2) {
          Main()->AppendNote(this, "GameNote8009",
                             {Name(), row->name, FightName(played[0].host), ScoreText(played[0], true),
                              FightName(played[0].away), FightName(played[1].host), ScoreText(played[1], true),
                              FightName(played[1].away)});
        }
        break;
      case 4:
        Main()->AppendNote(this, "GameNote8010",
                           {Name(), row->name, FightName(played[0].host), ScoreText(played[0], true),
                            FightName(played[0].away)});
        break;
      default:
        break;
    }
  }
  // Comes last because the matchday index was read at the top, and the news prints it as a number
  // counted from 1.
  step.Advance();
}

// Closes an edition: places first, then money, then the event and the change notice. With stages,
// the order comes from the groups of the last one; without, it is drawn.
void MatchData::OverDeal() {
  if (!steps_.empty()) {
    const StepData& last = steps_.back();
    const bool one = last.Groups().size() < 2;
    for (const GroupData& group : last.Groups()) {
      std::vector<int> order;
      for (const GroupUnit& unit : GroupRank(last.Step(), group)) order.push_back(unit.id);
      // A single group is passed as -1 for one overall ranking; several groups are each placed
      // under their own number.
      Placing(one ? -1 : group.Ident(), order);
    }
    RankDiv();
  } else {
    // A league draws an order for all its entrants, other kinds draw just the first two.
    const int count = KindEnum() == MatchKindLeague ? joins_.Count() : 2;
    std::vector<int> ids(joins_.begin(), joins_.end());
    const auto order = GameTool::Random(ids, count, false, GameWeightEvent<int>([&](int id) {
                                          const TeamData* team = GetTeam(id);
                                          if (!team) return 0;
                                          const float sum = static_cast<float>(team->GetAttack()) +
                                                            static_cast<float>(team->GetDefend());
                                          // The weight is the square of attack plus defence, which
                                          // favours strong teams: sums of 120 and 60 weigh 14400
                                          // and 3600, four to one. An entrant without a team
                                          // weighs 0.
                                          return NumTool::ToInt(sum * sum);
                                        }));
    Placing(-1, order);
    RankDiv(order);
  }
  if ((HasMaster() || OfMaster()) && !IsMasked()) {
    auto args = JsonObject::Make();
    args->Set("id", id_);
    QueueEvent("MatchOver", std::move(args));
  }
  Main()->DoMatchChange(this);
}

// Records one final order and hands out its prizes. The position in the list is the place,
// starting at 1.
void MatchData::Placing(int mark, const std::vector<int>& order) {
  const int today = Main()->Today();
  const int year = today / 10000;
  prize_.Add(year, order);
  const bool news = OfMaster() || UpCntry();
  if (news) Main()->AppendNote(this, "GameNote8003", {Name()});
  const auto* ranks = ConfManager::Instance().PrizeRanks.Find(id_);
  const bool club = MainEnum() == MatchMainClub;
  std::vector<std::string> names;
  // Scales a percentage from the table by the impact: 50 at an impact of 3000 gives 1500, or 750
  // for the substitutes, who get half.
  auto part = [&](float ratio, float half) {
    return NumTool::ToInt(ratio * half * static_cast<float>(impact_) / 100.0f);
  };
  for (std::size_t p = 1; p <= order.size(); ++p) {
    const PrizeRank* row = ranks ? ranks->Find(static_cast<int>(p)) : nullptr;
    // Places without a prize row get nothing and are also left out of the news.
    if (!row) continue;
    const int id = order[p - 1];
    const int s = part(row->add_score, 1.0f);
    const int a = part(row->add_impact, 1.0f);
    if (club) {
      if (ClubData* data = Main()->ClubMgr().GetData(id)) data->AppendPrize(id_, today, static_cast<int>(p), s, a);
    } else if (CntryData* data = Main()->CntryMgr().GetData(id)) {
      // Countries record the prize under the year, clubs under the full date.
      data->AppendPrize(id_, year, static_cast<int>(p), s, a);
    }
    if (const TeamData* team = GetTeam(id)) {
      const int fs = part(row->figure_score, 1.0f);
      const int fa = part(row->figure_impact, 1.0f);
      if (CoachData* coach = Main()->CoachMgr().GetData(team->Coach())) {
        coach->AppendPrize(id_, today, static_cast<int>(p), fs, fa);
      }
      for (const auto& [key, player] : team->Mains()) {
        if (PlayerData* data = Main()->PlayerMgr().GetData(player)) data->AppendPrize(id_, today, static_cast<int>(p), fs, fa);
      }
      const int hs = part(row->figure_score, 0.5f);
      const int ha = part(row->figure_impact, 0.5f);
      for (const auto& [key, player] : team->Subs()) {
        if (PlayerData* data = Main()->PlayerMgr().GetData(player)) data->AppendPrize(id_, today, static_cast<int>(p), hs, ha);
      }
    }
    if (news) names.push_back(FightName(id));
  }
  if (!news) return;
  // The number of names is part of the note's key, so three names in an overall ranking use
  // "GameNote8083". The tables need a text for each count of prize places.
  const std::string n = Str(static_cast<std::int64_t>(names.size()));
  std::vector<std::string> args{Name()};
  if (mark <= 0) {
    if (!names.empty()) Main()->AppendNote(this, "GameNote8004", {Name(), names.front()});
  } else {
    args.push_back(Str(mark));
  }
  args.insert(args.end(), names.begin(), names.end());
  Main()->AppendNote(this, (mark <= 0 ? "GameNote808" : "GameNote809") + n, std::move(args));
}

// Pays a club silently. A country gets a note and a tip only if it is the player's, the amount is
// positive and a note was given; that note key also serves as the key of the tip's text.
void MatchData::PayEntrant(int id, std::int64_t amount, const char* note) {
  if (MainEnum() == MatchMainClub) {
    if (ClubData* club = Main()->ClubMgr().GetData(id)) club->Fiscal().AddIncome(amount);
    return;
  }
  CntryData* cntry = Main()->CntryMgr().GetData(id);
  if (!cntry) return;
  cntry->AddMoney(amount);
  if (note && amount > 0 && cntry->IsMaster()) {
    Main()->AppendNote(this, note, {Name(), Str(amount)});
    const std::string value = DescribeTool::AddUnitDesc(amount, cntry->Ascii(), 2).value_or(Str(amount));
    Main()->DoTipNotify(DescribeTool::Format(LanguageTool::Get(note), {LanguageTool::Get(Name()), value}));
  }
}

// Each stage's row gives it a percentage of the same starting total, shared over all its groups by
// position.
void MatchData::RankDiv() {
  const std::int64_t total = money_;
  OrderedMap<int, std::int64_t> sums;
  for (const StepData& step : steps_) {
    const MatchStep* row = StepRow(step.Step());
    if (!row) continue;
    std::int64_t weights = 0;
    std::vector<std::vector<GroupUnit>> ranked;
    for (const GroupData& group : step.Groups()) {
      ranked.push_back(GroupRank(step.Step(), group));
      const auto k = static_cast<std::int64_t>(ranked.back().size());
      // A group of k entrants weighs k + ... + 1. Two groups of four give 20, so from a share of
      // 1000 each winner gets 200 and each last place 50.
      weights += k * (k + 1) / 2;
    }
    if (weights == 0) continue;
    const std::int64_t share = total * row->rank_div / 100;
    for (const auto& list : ranked) {
      const auto k = static_cast<std::int64_t>(list.size());
      for (std::int64_t pos = 0; pos < k; ++pos) {
        // Amounts are added up over the stages first, so an entrant is paid once and the player
        // sees one note instead of one per stage.
        sums[list[static_cast<std::size_t>(pos)].id] += share * (k - pos) / weights;
      }
    }
  }
  for (const auto& [id, amount] : sums) PayEntrant(id, amount, "GameNote0002");
  money_ = 0;
}

// Shares out the whole sum over a drawn order, falling by one part per place: 900 for two entrants
// gives 600 and 300. The null note keeps these payments quiet.
void MatchData::RankDiv(const std::vector<int>& order) {
  const auto c = static_cast<std::int64_t>(order.size());
  const std::int64_t weights = c * (c + 1) / 2;
  if (weights > 0) {
    const std::int64_t total = money_;
    for (std::int64_t pos = 0; pos < c; ++pos) {
      PayEntrant(order[static_cast<std::size_t>(pos)], total * (c - pos) / weights, nullptr);
    }
  }
  money_ = 0;
}

std::int64_t MatchData::RelayFee() const {
  const MatchItem* conf_ = Conf();
  const float ratio = conf_ ? conf_->relay_ratio : 0.0f;
  // The fee rises with the ninth power of the impact: an impact of 2000 gives 2 to the 9th, 512,
  // and 32 entrants at a ratio of 1 raise it to 16384. Small changes of impact therefore move it
  // strongly.
  const float fee = powf(static_cast<float>(impact_) / 1000.0f, 9.0f) *
                    powf(static_cast<float>(joins_.Count()), ratio);
  // A loaded impact may be far beyond any played one; the fee stays a sum of money.
  return NumTool::Money(NumTool::ToLong(fee));
}

// Draws a broadcaster by weight from those of the competition's level. Null when the level has no
// row or no list; callers treat that as no broadcaster.
const RelayItem* MatchData::RandRelay() const {
  const ConfManager& conf = ConfManager::Instance();
  const MatchLevel* level = conf.MatchLevels.Find(level_);
  if (!level) return nullptr;
  const auto* relays = conf.RelayItem2s.Find(level->relay_level);
  if (!relays) return nullptr;
  std::vector<const RelayItem*> list;
  for (const RelayItem& row : *relays) list.push_back(&row);
  return GameTool::Random(list, GameWeightEvent<const RelayItem*>([](const RelayItem* r) { return r->weight; }));
}

void MatchData::RelayDeal() {
  const std::int64_t fee = RelayFee();
  const RelayItem* relay = RandRelay();
  relay_ = relay ? relay->id : 0;
  std::int64_t money = 0;
  if (relay) {
    const float f = static_cast<float>(fee);
    // The offer is drawn between the lower ratio of the fee and the midpoint of the two ratios: a
    // fee of 1000 with ratios 0.8 and 1.2 gives the bounds 800 and 1000.
    money = NumTool::ToLong(GameTool::Random(relay->dw_ratio * f, (relay->dw_ratio + relay->up_ratio) * f * 0.5f, -1));
  }
  if (OfMaster() && !IsMasked()) {
    auto args = JsonObject::Make();
    args->Set("match", id_);
    args->Set("relay", relay_);
    args->Set("money", money);
    args->Set("fee", fee);
    QueueEvent("RelayChose", std::move(args));
    // The player decides on the rights, so nothing is put into money_ or divided yet.
    return;
  }
  RelaySign(relay, money);
  // The union's share must come off first, because JoinDiv takes its percentage of what is left.
  // From 1000, a union share of 20 leaves 800, and an entrants' share of 25 then takes 200 and
  // leaves 600 for the final ranking.
  UnionDiv();
  JoinDiv();
}

// Books the sale. When RelayDeal calls it directly the condition below is false and the split
// follows at once; for the player's competition an event is queued and the split is left to
// SetupDiv.
void MatchData::RelaySign(const RelayItem* relay, std::int64_t money) {
  relay_ = relay ? relay->id : 0;
  money_ = NumTool::Money(money);
  if (OfMaster() && !IsMasked()) {
    auto args = JsonObject::Make();
    args->Set("id", id_);
    QueueEvent("MatchSetup", std::move(args));
  }
}

void MatchData::UnionDiv() {
  const std::int64_t share = static_cast<std::int64_t>(undiv_) * money_ / 100;
  if (::UnionData* data = UnionData()) data->AddMoney(share);
  money_ -= share;
  if (OfMaster() && share >= 1) {
    Main()->AppendNote(this, "GameNote0003", {Name(), Str(share)});
    const CntryData* master = Main()->Master();
    const std::string value =
        master ? DescribeTool::AddUnitDesc(share, master->Ascii(), 2).value_or(Str(share)) : Str(share);
    Main()->DoTipNotify(DescribeTool::Format(LanguageTool::Get("GameNote0003"), {LanguageTool::Get(Name()), value}));
  }
}

void MatchData::SetupDiv(int percent) {
  undiv_ = std::clamp(percent, 0, 100);
  UnionDiv();
  JoinDiv();
}

void MatchData::JoinDiv() {
  const MatchItem* conf_ = Conf();
  const int n = joins_.Count();
  if (n == 0 || !conf_) return;
  const std::int64_t pool = static_cast<std::int64_t>(conf_->join_div) * money_ / 100;
  money_ -= pool;
  // Whole-number division: a pool of 250 for three entrants pays 83 each, while the full 250 has
  // already left money_.
  const std::int64_t each = pool / n;
  for (int id : joins_) PayEntrant(id, each, "GameNote0001");
}

int MatchData::CalcLevel() { return CalcLevel(true); }

// The first level row serves as the fallback when no range holds the impact. The note is sent when
// the new level number is lower than the stored one, so callers must store the result only after
// this returns.
int MatchData::CalcLevel(bool note) {
  const auto& levels = ConfManager::Instance().MatchLevels;
  if (levels.Empty()) return 0;
  int result = levels.At(0).second.level;
  for (const auto& [key, row] : levels) {
    if (row.dw_impact <= impact_ && impact_ <= row.up_impact) {
      result = row.level;
      if (note && result < level_) Main()->AppendNote(this, "GameNote8001", {Name(), row.name});
      break;
    }
  }
  return result;
}

void MatchData::UpdImpact(int value) {
  // Added in 64 bits so that a large change cannot overflow before the limits apply.
  const std::int64_t sum = static_cast<std::int64_t>(impact_) + value;
  std::int64_t v = std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX);
  const int floor = ConfManager::Instance().GetConstInt("ImpactDwLimit");
  if (v < floor) v = floor;
  // The ceiling is applied after the floor, so it wins if the two conflict. An impact of 3000 with
  // a score of 4000 and a change of 1500 ends at 4000.
  if (v > score_) v = score_;
  impact_ = static_cast<int>(v);
  level_ = CalcLevel(true);
}
