// A new game built in place in the root: every registry makes its units from the
// tables, the root relates them, then what the tables do not hold is filled in: world
// rankings, the player's clubs' names, owners and members, the first people and the
// national squads.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/assist/AssistData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/MediaData.h"
#include "world/club/TyconData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeData.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

namespace {

// The player's clubs at creation: squads, windows, names, owners and members.
void DealClubs(ChiefData& root) {
  // The squad and transfer-window steps apply to all clubs; naming and ownership further down
  // apply only to clubs of the chosen country.
  const int today = root.Today();
  const int fee = ConfManager::Instance().GetConstInt("MembershipFee");
  OrderedMap<int, int> windows;  // country id -> open today, asked once per country
  for (int id : root.ClubMgr().Datas().Keys()) {
    ClubData* club = root.ClubMgr().GetData(id);
    if (!club) continue;
    club->TeamUpdate();
    int open = 0;
    // CanTransfer is asked at most once per country. A club whose union id matches no country is
    // not cached and starts with its window closed.
    if (const int* known = windows.Find(club->Union())) {
      open = *known;
    } else if (CntryData* cntry = root.CntryMgr().GetData(club->Union())) {
      open = cntry->CanTransfer(today) ? 1 : 0;
      windows.Set(club->Union(), open);
    }
    club->TrfWindow(open);
    if (club->Union() != root.Chose()) continue;
    if (CityData* city = club->CityData()) club->Name(ClubTool::RandomName(*city));
    if (club->Kind() == ClubKindTycon) {
      // Owner and club are linked from both sides: the owner stores the club's id and the club's
      // finances store the owner's id. Changing one without the other would leave them
      // disagreeing.
      if (TyconData* tycon = TyconTool::RandomTycon(*club, true)) {
        tycon->Club(club->ID());
        club->Fiscal().Tycon(tycon->ID());
      } else {
        engine::Log::Warning("no owner fits club " + std::to_string(club->ID()) + "; it starts without one");
      }
    } else if (club->Kind() == ClubKindMember) {
      const std::int64_t keep = ClubTool::KeepCost(static_cast<float>(club->StdPlayer()));
      std::int64_t f = fee;
      if (f <= 0) {
        engine::Log::Error("MembershipFee must be above 0; 1 is used");
        f = 1;
      }
      // Rounds up, giving the smallest number of members whose fees cover the upkeep. With keep =
      // 1000 and f = 300 it is 999 / 300 + 1 = 4, while keep = 900 gives exactly 3. An upkeep of 0
      // or less gives 0 members.
      const std::int64_t members = keep > 0 ? (keep - 1) / f + 1 : 0;
      // Member clubs keep their head count negated in the field that holds the owner's id for
      // owned clubs, so code reading it has to look at the sign. The cap keeps the count within
      // int before it is negated.
      club->Fiscal().Tycon(-static_cast<int>(std::min<std::int64_t>(members, 2147483647)));
    }
  }
}

// The order matters. Rankings come first because DrawAbroad filters countries by rank for the
// three intakes, and the national squads come last so that they are chosen after the first people
// exist.
void CreateData(ChiefData& root) {
  root.World()->CntryRank(true);
  root.World()->MatchRank(true);
  root.World()->ClubRank(true);
  DealClubs(root);
  root.NewPlayers(true);
  root.NewCoachs(true);
  root.NewJudges(true);
  for (int id : root.CntryMgr().Datas().Keys()) {
    if (CntryData* cntry = root.CntryMgr().GetData(id)) {
      cntry->TeamUpdate();
      cntry->Invite().Refresh(*cntry, false);
    }
  }
}

// The age range of a person kind's intake: [low, high) at creation, the start age later.
int IntakeAge(const FigureKind* kind, bool init) {
  // A missing kind row gives age 0, and a creation range with fewer than two values falls back to
  // the start age. With a range of 18 and 30 the drawn age is 18 to 29.
  if (!kind) return 0;
  if (!init) return kind->start_age;
  if (kind->init_age.size() < 2) return kind->start_age;
  return GameTool::Random(kind->init_age[0], kind->init_age[1]);
}

// Countries drawn for the abroad intake: ranked within the limit, not the player's,
// with at least one city, weighted by the standard the caller picks.
template <typename Weight>
std::vector<CntryData*> DrawAbroad(ChiefData& root, int count, int limit_const, Weight weight) {
  std::vector<CntryData*> result;
  if (count <= 0 || !root.Master()) return result;
  // The limit stretches to the player's own rank when that is worse. With a limit of 50 and the
  // player ranked 80th, countries down to rank 80 take part; ranked 10th, the limit stays 50.
  const int limit = std::max(limit_const, root.Master()->Rank());
  std::vector<CntryData*> all;
  for (auto& [id, cntry] : root.CntryMgr().Datas()) all.push_back(cntry.get());
  GameWeightEvent<CntryData*> calc = [&](CntryData* c) {
    // Weight 0 is how a country is kept out of the draw, and negative standards are raised to 0
    // for the same reason.
    if (c->Rank() > limit || c == root.Master() || c->CitySet().idents.Empty()) return 0;
    return std::max(weight(*c), 0);
  };
  return GameTool::Random(all, count, true, calc);
}

}  // namespace

// Builds in stages that rely on each other. The old state is reset, the date is set before any
// unit is made, the managers create their units, RelateData links them, and only then does
// CreateData run, since it looks units up across managers and needs the date and the chosen
// country.
void ChiefData::Create(const JsonObject& table) {
  Reset();
  guide_ = 0;
  figure_ = 0;
  // A table without an index gives -1, which is no valid slot number.
  DataTool::Parse(&table, "index", index_, -1);
  DataTool::Parse(&table, "cntry", chose_, 0);
  int time = 0;
  DataTool::Parse(&table, "time", time, 0);
  TimeMgr()->Init(time);
  EventMgr()->Init();
  world_->Init();
  assist_->Init();
  cont_mgr_->Init();
  area_mgr_->Init();
  cntry_mgr_->Init();
  union_mgr_->Init();
  city_mgr_->Init();
  club_mgr_->Init();
  field_mgr_->Init();
  match_mgr_->Init();
  media_mgr_->Init();
  tycon_mgr_->Init();
  player_mgr_->Init();
  coach_mgr_->Init();
  judge_mgr_->Init();
  timing_mgr_->Init();
  RelateData();
  CreateData(*this);
}

// Runs at creation and again for later intakes. Home players are made per formation place, then
// foreign ones are drawn by country. Without a player's country nothing is made, not even the
// foreign players.
void ChiefData::NewPlayers(bool init) {
  CntryData* master = master_;
  if (!master) return;
  auto& conf = ConfManager::Instance();
  const FigureKind* kind = conf.FigureKinds.Find(1);
  int count = conf.GetConstInt("OtherPlayerCount");
  std::vector<int> places;
  // If the team or its formation row is missing, places stays empty: no home players are made and
  // no event is raised, but the foreign intake still runs.
  if (TeamData* team = master->TeamMgr().GetData(1)) {
    if (const FormaItem* forma = conf.FormaItems.Find(team->Forma())) places = forma->places;
  }
  std::vector<PlayerData*> made;
  for (int place : places) {
    const int copies = init ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
      auto player = FigureTool::CreatePlayer(*master, 0, IntakeAge(kind, init), place);
      // The manager takes ownership and made only keeps plain pointers for the comparison below. A
      // player that could not be created is skipped.
      if (player) made.push_back(player_mgr_->Add(std::move(player)));
    }
  }
  if (init) {
    // Matches the two copies made per place at home, so both parts of the intake are doubled at
    // creation.
    count *= 2;
  } else if (!made.empty()) {
    // Highest PA first, then RawCA compared as whole numbers: with equal PA, 61.9 and 61.2 tie,
    // and the stable sort keeps the player made first in front.
    std::stable_sort(made.begin(), made.end(), [](const PlayerData* a, const PlayerData* b) {
      if (a->PA() != b->PA()) return a->PA() > b->PA();
      return static_cast<int>(a->RawCA()) > static_cast<int>(b->RawCA());
    });
    const PlayerData* best = made.front();
    AppendNote(master, "GameNote3012", {master->KindName(), master->Name(), best->Name()});
    auto args = JsonObject::Make();
    args->Set("id", best->ID());
    args->Set("kind", 1);
    // Only the best player of a later intake gets a note and an event; the event carries the id
    // and kind from which the person can be found again.
    QueueEvent("FigureOccur", args);
  }
  // Picks the one position in the foreign intake whose player is created with the chosen country
  // as second argument; the others get 0. If fewer countries are drawn than count, h can lie past
  // the end and no player gets it.
  const int h = count > 0 ? GameTool::Random(0, count) : 0;
  auto drawn = DrawAbroad(*this, count, conf.GetConstInt("OtherPlayerLimit"), [](const CntryData& c) { return c.StdPlayer(); });
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const int other = static_cast<int>(i) == h ? chose_ : 0;
    auto player = FigureTool::CreatePlayer(*drawn[i], other, IntakeAge(kind, init));
    if (player) player_mgr_->Add(std::move(player));
  }
}

namespace {

// The shared pattern of the coach and referee intakes.
template <typename Make, typename Add, typename Weight>
void NewPeople(ChiefData& root, bool init, int kind_id, const char* limit_key, const char* count_key,
               const char* note, Make make, Add add, Weight weight) {
  // As in NewPlayers, a missing player's country ends the whole intake. The callers supply how a
  // person is made, which manager takes ownership and which standard weights the foreign draw.
  CntryData* master = root.Master();
  if (!master) return;
  auto& conf = ConfManager::Instance();
  const FigureKind* kind = conf.FigureKinds.Find(kind_id);
  int count = conf.GetConstInt(count_key);
  const int copies = init ? 2 : 1;
  for (int i = 0; i < copies; ++i) {
    auto person = make(*master, IntakeAge(kind, init));
    if (!person) continue;
    auto* added = add(std::move(person));
    // Unlike the players' intake, each home person added after creation is announced, not just the
    // best one.
    if (!init && added) {
      root.AppendNote(master, note, {master->KindName(), master->Name(), added->Name()});
      auto args = JsonObject::Make();
      args->Set("id", added->ID());
      // kind_id serves both as the key of the kind row and as the event's kind, so the two have to
      // stay the same number.
      args->Set("kind", kind_id);
      root.QueueEvent("FigureOccur", args);
    }
  }
  if (init) count *= 2;
  const int h = count > 0 ? GameTool::Random(0, count) : 0;
  (void)h;  // coaches and referees have no naturalisation target
  auto drawn = DrawAbroad(root, count, conf.GetConstInt(limit_key), weight);
  for (CntryData* c : drawn) {
    auto person = make(*c, IntakeAge(kind, init));
    if (person) add(std::move(person));
  }
}

}  // namespace

// Uses kind 2 and weights foreign countries by their coaching standard.
void ChiefData::NewCoachs(bool init) {
  NewPeople(
      *this, init, 2, "OtherCoachLimit", "OtherCoachCount", "GameNote3013",
      [](CntryData& c, int age) { return FigureTool::CreateCoach(c, age); },
      [this](std::unique_ptr<CoachData> p) { return coach_mgr_->Add(std::move(p)); },
      [](const CntryData& c) { return c.StdCoach(); });
}

// Uses kind 3 and weights foreign countries by their referee standard.
void ChiefData::NewJudges(bool init) {
  NewPeople(
      *this, init, 3, "OtherJudgeLimit", "OtherJudgeCount", "GameNote3014",
      [](CntryData& c, int age) { return FigureTool::CreateJudge(c, age); },
      [this](std::unique_ptr<JudgeData> p) { return judge_mgr_->Add(std::move(p)); },
      [](const CntryData& c) { return c.StdJudge(); });
}
