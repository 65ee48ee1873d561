/*
 * Runs one club: its squad, teams, books, honours, standard and level. The standard drives most of
 * it: CalcImpact turns it and recent honours into impact and level, and TeamUpdate uses it to
 * choose who may play. StdUpdate moves the standard and then runs both, in that order. Owner, city
 * and country are kept as ids, and AttachData and DetachData maintain the opposite side of those
 * links. News goes mostly through MasterNote, which speaks only for clubs of the chosen country.
 */
#include "world/club/ClubData.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "framework/Ordered.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubMgr.h"
#include "world/club/TyconData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachData.h"
#include "world/people/FigureTool.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/record/RecordTool.h"
#include "world/season/club/ClubSeason.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

ClubData::ClubData(ChiefData* main) : UnitData<ChiefData>(main), team_mgr_(std::make_unique<::TeamMgr>(main)) {
  fiscal_.Init();
}

ClubData::~ClubData() = default;

// Clears honours and transfer targets only. The squad and the books are left alone, so each Init
// clears those itself.
void ClubData::Reset() {
  awards_.Clear();
  prizes_.Clear();
  tgt_players_.clear();
  tgt_coachs_.Clear();
}

void ClubData::InitCommon() {
  Reset();
  rank_ = 0;
  field_ = 0;
  trf_window_ = 0;
  players_.Clear();
  fiscal_.Init();
}

void ClubData::Init(const ClubItem& conf) {
  InitCommon();
  id_ = conf.id;
  name_ = conf.name;
  kind_ = conf.kind;
  city_ = conf.city;
  union_ = conf.union_;
  match_ = conf.match;
  fan_count_ = conf.fan_count;
  std_player_ = conf.std_player;
  team_mgr_->Init(1);
  // A new club has no honours, so its impact is 100 times its standard: 60 gives 6000. Passing
  // true keeps the first level from being announced as a rise.
  CalcImpact(true);
}

void ClubData::Init(int id, std::string name, int kind, int city, int union_id, int fan_count, int std_player) {
  InitCommon();
  id_ = id;
  name_ = std::move(name);
  kind_ = kind;
  city_ = city;
  union_ = union_id;
  // 0 stands for no competition, and MatchData() then returns null.
  match_ = 0;
  fan_count_ = fan_count;
  std_player_ = std_player;
  team_mgr_->Init(1);
  CalcImpact(true);
}

void ClubData::Init(const JsonObject* table) {
  Reset();
  // The field and the squad ids are not among the saved keys, so they start empty and must be
  // linked again after the load.
  field_ = 0;
  players_.Clear();
  fiscal_.Init();
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "name", name_, std::string_view{});
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "rank", rank_, 0);
  DataTool::Parse(table, "city", city_, 0);
  DataTool::Parse(table, "union", union_, 0);
  DataTool::Parse(table, "match", match_, 0);
  DataTool::Parse(table, "fan_count", fan_count_, 0);
  DataTool::Parse(table, "std_player", std_player_, 0);
  DataTool::Parse(table, "trf_window", trf_window_, 0);
  // Limited before anything uses it: the team refresh and the impact below are both computed from
  // the standard.
  std_player_ = NumTool::Clamp(std_player_, 0, NumTool::kMaxStandard);
  rank_ = NumTool::Count(rank_);
  GameTool::Decode(table, "fiscal", fiscal_);
  GameTool::Decode(table, "team", *team_mgr_);
  awards_.Read(table, "awards");
  prizes_.Read(table, "prizes");
  // Needs the decoded teams and the limited standard; CalcImpact in turn needs the awards and
  // prizes read above.
  team_mgr_->Refresh(static_cast<float>(std_player_));
  CalcImpact(true);
}

JsonObjectPtr ClubData::Pack() const {
  return Json::Tree(*this);
}

// One body serves both the tree and the text writer. The values listed after each lambda are the
// ones it writes, so a key added to a lambda needs its value added to that list too.
template <typename W>
void ClubData::PackTo(W& w) const {
  name_run_.Write(
      w,
      [this](auto& m) {
        m.Put("id", id_);
        m.Put("name", name_);
        m.Put("kind", kind_);
      },
      id_, name_, kind_);
  w.Put("rank", rank_);
  seat_run_.Write(
      w,
      [this](auto& m) {
        m.Put("city", city_);
        m.Put("union", union_);
        m.Put("match", match_);
      },
      city_, union_, match_);
  w.Put("fan_count", fan_count_);
  // The books' pack is written from these five values alone.
  books_run_.Write(
      w,
      [this](auto& m) {
        m.Put("std_player", std_player_);
        m.Put("trf_window", trf_window_);
        GameTool::EncodeTo(m, "fiscal", fiscal_);
      },
      std_player_, trf_window_, fiscal_.Tycon(), fiscal_.State(), fiscal_.Money(), fiscal_.Expend(), fiscal_.Income());
  // The text writer takes the teams as text already written, while the tree writer encodes them.
  // The choice is made at compile time, so each writer needs only the call it uses.
  if constexpr (W::kWritesText) {
    w.PutWritten("team", team_mgr_->Written());
  } else {
    GameTool::EncodeTo(w, "team", *team_mgr_);
  }
  awards_.Write(w, "awards");
  prizes_.Write(w, "prizes");
}
// The template body is visible only here, so every writer used elsewhere must be instantiated by a
// line like these or the program will not link.
template void ClubData::PackTo(Json::TreeWriter&) const;
template void ClubData::PackTo(Json::TextWriter&) const;

// An owner id of 0 means no owner. An unknown owner is reported, while a missing city or country
// is passed over silently.
void ClubData::AttachData() {
  if (fiscal_.Tycon() > 0) {
    if (TyconData* tycon = Main()->TyconMgr().GetData(fiscal_.Tycon())) {
      tycon->Club(id_);
    } else {
      engine::Log::Error("club " + std::to_string(id_) + " names owner " + std::to_string(fiscal_.Tycon()) +
                         ", which does not exist");
    }
  }
  if (::CityData* city = CityData()) city->ClubSet().Add(id_);
  if (::CntryData* cntry = UnionData()) cntry->MemberSet().Add(id_);
}

void ClubData::DetachData() {
  if (fiscal_.Tycon() > 0) {
    if (TyconData* tycon = Main()->TyconMgr().GetData(fiscal_.Tycon())) tycon->Club(0);
  }
  if (::CityData* city = CityData()) city->ClubSet().Del(id_);
  if (::CntryData* cntry = UnionData()) cntry->MemberSet().Del(id_);
  // Players() returns a separate list, so the loop stays valid even if SetupClub changes players_.
  // The Clear afterwards also removes ids that match no player.
  for (PlayerData* player : Players()) player->SetupClub(0);
  players_.Clear();
  team_mgr_->ClearData();
}

void ClubData::MasterNote(const std::string& desc, std::vector<std::string> args) {
  // News that passes here can still be muted by the club's level in AppendNote.
  if (OfMaster()) Main()->AppendNote(this, desc, std::move(args));
}

// Records the id and posts the news; the player's own club and the teams are not touched here.
void ClubData::AddPlayer(const PlayerData& data) {
  players_.Add(data.ID());
  MasterNote("GameNote2002", {name_, data.Name()});
}

void ClubData::DelPlayer(int id) {
  players_.Del(id);
  // The player must leave the teams as well, or they would still hold someone outside the squad.
  team_mgr_->DelPlayer(id);
}

void ClubData::TeamUpdate() {
  std::vector<PlayerData*> list;
  const float standard = static_cast<float>(std_player_);
  const FigureTool::Limit limit(standard);
  const std::vector<PlayerData*> players = Players();
  // With ten players, step 0 asks for record 4 and step 5 for record 9; from step 6 on nothing
  // lies far enough ahead.
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Each record is asked for a few players ahead: the squad's refresh reads them all.
    if (i + 4 < players.size()) players[i + 4]->PrefetchAll();
    PlayerData* player = players[i];
    // A player below the limit for his age stays in the squad but is not offered to the teams.
    if (player->CA() >= limit.At(player->Age())) list.push_back(player);
  }
  team_mgr_->Refresh(list);
  team_mgr_->Refresh(standard);
}

int ClubData::CoackLimit(int team) const {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(team);
  if (!row) return 0;
  // The result is cut toward zero: a ratio of 0.75 and a standard of 61 give 45. A team kind
  // without a row gives 0 above.
  return NumTool::ToInt(row->std_coach * static_cast<float>(std_player_));
}

void ClubData::SignCoach(CoachData& data, TeamData& team) {
  // Coach and Forma are set before TeamUpdate, so the refresh runs on the new values.
  team.Coach(data.ID());
  team.Forma(data.Forma());
  TeamUpdate();
  MasterNote("GameNote2003", {name_, data.Name(), team.KindName()});
}

void ClubData::UpdMatch(const ::MatchData* data) {
  if (data) {
    // The text depends on how the ids compare, so it must be chosen before match_ changes: going
    // from 12 to 15 takes the first, from 15 to 12 the second. This news is not limited to the
    // chosen country, unlike the one below.
    Main()->AppendNote(this, match_ < data->ID() ? "GameNote2008" : "GameNote2009", {name_, data->Name()});
    match_ = data->ID();
  } else {
    MasterNote("GameNote2007", {name_});
    match_ = 0;
  }
}

void ClubData::TyconBuy(TyconData& data) {
  // The old owner is released before the buyer is linked. If both are the same, the reverse order
  // would leave him without the club.
  if (fiscal_.Tycon() > 0) {
    if (TyconData* old = Main()->TyconMgr().GetData(fiscal_.Tycon())) old->Club(0);
  }
  data.Club(id_);
  fiscal_.Tycon(data.ID());
  MasterNote("GameNote2006", {name_, data.Name()});
}

int ClubData::CalcScore(int date) const {
  std::int64_t sum = 0;
  for (const auto& [id, prize] : prizes_) {
    const std::vector<WPrizeInfo>& infos = prize.Infos();
    // From() only gives a starting point; the date test still decides, so entries out of date
    // order are counted correctly. The given day itself is included.
    for (std::size_t i = prize.From(date); i < infos.size(); ++i) {
      if (infos[i].Date() >= date) sum += infos[i].Score();
    }
  }
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void ClubData::AppendAward(int id, int date, int rank, int impact) {
  // Add fails when this award has no record yet, and a first one is then created.
  if (!awards_.Add(id, date, rank, impact)) {
    WAwardData fresh;
    fresh.Init(id, date, rank, impact);
    awards_.Set(id, std::move(fresh));
  }
  const AwardItem* row = ConfManager::Instance().AwardItem1s.Find(id);
  MasterNote("GameNote2004", {name_, row ? row->name : std::string(), std::to_string(rank)});
  CalcImpact(false);
}

void ClubData::AppendPrize(int id, int date, int rank, int score, int impact) {
  if (!prizes_.Add(id, date, rank, score, impact)) {
    WPrizeData fresh;
    fresh.Init(id, date, rank, score, impact);
    prizes_.Set(id, std::move(fresh));
  }
  // Tested here as well as in MasterNote, which spares other clubs the table lookup and the
  // building of the text.
  if (OfMaster()) {
    const MatchItem* row = ConfManager::Instance().MatchItems.Find(id);
    MasterNote("GameNote2005", {name_, row ? row->name : std::string(), std::to_string(rank)});
  }
  CalcImpact(false);
}

void ClubData::CalcImpact(bool init) {
  auto& conf = ConfManager::Instance();
  std::int64_t impact = static_cast<std::int64_t>(std_player_) * 100;
  // In 2030 with a span of 4, since is 2026 and the walk starts from 20260000: 20260105 counts and
  // 20251231 does not. A year whose product would overflow an int starts at the lowest value
  // instead, leaving the choice to the year test.
  const int since = Main()->TimeMgr()->CurrentYear() - conf.GetConstInt("ClubImpactYear");
  // Every entry dated before the first day of that year is of an earlier year; the
  // walks start at the first entry from that day where the entries are in date order.
  const int from = since > 0 && since <= INT32_MAX / 10000 ? since * 10000 : INT32_MIN;
  for (const auto& [id, award] : awards_) {
    const std::vector<WAwardInfo>& infos = award.Infos();
    for (std::size_t i = award.From(from); i < infos.size(); ++i) {
      if (infos[i].Date() / 10000 >= since) impact += infos[i].Impact();
    }
  }
  for (const auto& [id, prize] : prizes_) {
    const std::vector<WPrizeInfo>& infos = prize.Infos();
    for (std::size_t i = prize.From(from); i < infos.size(); ++i) {
      if (infos[i].Date() / 10000 >= since) impact += infos[i].Impact();
    }
  }
  impact_ = static_cast<int>(std::clamp<std::int64_t>(impact, INT32_MIN, INT32_MAX));

  // The first row's level is the fallback when no range holds the impact; an empty table leaves
  // -1. Both ends of a range belong to it.
  const int old_level = level_;
  level_ = -1;
  bool first = true;
  for (const auto& [lvl, row] : conf.ClubLevels) {
    if (first) {
      level_ = lvl;
      first = false;
    }
    if (row.dw_impact <= impact_ && impact_ <= row.up_impact) {
      level_ = lvl;
      // Only a rise is announced. The level is already the new one here, so muting goes by the new
      // level.
      if (level_ > old_level && !init) MasterNote("GameNote2001", {name_, row.name});
      break;
    }
  }
}

void ClubData::StdUpdate() {
  if (OfMaster()) {
    const std::int64_t money = fiscal_.Money();
    // A debt no larger than the keep cost changes nothing; only a deeper one lowers the standard,
    // by one step.
    if (money <= 0) {
      // The standard never falls below 1: at 0 the keep cost and every formula built
      // on the standard stop making sense.
      if (money < -ClubTool::KeepCost(static_cast<float>(std_player_)) && std_player_ > 1) --std_player_;
    } else {
      const std::int64_t keep = ClubTool::KeepCost(static_cast<float>(std_player_ + 1));
      const std::int64_t month = keep / 12;
      // The club must afford a year at the next standard plus one month. If that year costs 1200,
      // it needs more than 1300, and 100 is booked as expense.
      if (money > NumTool::SatAdd(keep, month)) {
        ++std_player_;
        fiscal_.AddExpend(month);
      }
    }
  } else {
    // Other clubs draw a new standard from their configured range; without a row or two bounds
    // they keep the old one.
    const ClubItem* row = ConfManager::Instance().ClubItems.Find(id_);
    if (row && row->std_players.size() >= 2) std_player_ = GameTool::Random(row->std_players[0], row->std_players[1]);
  }
  CalcImpact(false);
  TeamUpdate();
  // Read after TeamUpdate, because the new placement decides who is for sale: everyone in the
  // squad without a place is offered.
  const auto& placed = team_mgr_->Players();
  for (PlayerData* player : Players()) {
    if (placed.Has(player->ID())) {
      player->StopSell();
    } else {
      player->StartSell();
    }
  }
}

void ClubData::TrfWindow(int value) {
  // Stored before the targets are computed, so that code sees the new window. Each call with a
  // positive value computes them again.
  trf_window_ = value;
  if (value <= 0) {
    tgt_players_.clear();
    tgt_coachs_.Clear();
  } else {
    ClubSeason::CalcTarget(*this);
  }
}

void ClubData::NextDay() { ClubSeason::NextDay(*this); }
void ClubData::NextMonth() { ClubSeason::NextMonth(*this); }

bool ClubData::OfMaster() const {
  const ::CntryData* master = Main()->Master();
  // There is no chosen country until the links are built, so no club counts as its own during a
  // load.
  return master && master->MemberSet().Has(id_);
}

std::vector<PlayerData*> ClubData::Players() const {
  std::vector<PlayerData*> list;
  list.reserve(players_.idents.size());
  for (int id : players_.idents) {
    // Ids without a player record are skipped, so the list can be shorter than the squad set.
    if (PlayerData* player = Main()->PlayerMgr().GetData(id)) list.push_back(player);
  }
  return list;
}

::CityData* ClubData::CityData() const { return Main()->CityMgr().GetData(city_); }
::FieldData* ClubData::FieldData() const { return field_ > 0 ? Main()->FieldMgr().GetData(field_) : nullptr; }
::MatchData* ClubData::MatchData() const { return match_ > 0 ? Main()->MatchMgr().GetData(match_) : nullptr; }
::CntryData* ClubData::UnionData() const { return Main()->CntryMgr().GetData(union_); }
