#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "PeopleWorld.h"
#include "world/NumTool.h"
#include "world/people/FigureTool.h"
#include "world/team/TeamMgr.h"

namespace {

// The registry answers look-ups from a table of its own; after any mix of additions,
// replacements and removals it must find exactly the players the registry holds.
// Ids held in a row are found through a table by place, ids spread thin through the
// hashed table; a registry moves between the two as far or low ids come and go.
TEST(PlayerTest, TheRegistryFindsExactlyItsPlayersThroughAddsReplacementsAndRemovals) {
  for (int spread : {1, 1000}) {
    SCOPED_TRACE(spread);
    PeopleWorld w;
    PlayerMgr& reg = w.root->PlayerMgr();
    // The whole list at once (first, so that it may be the one to bring the table up
    // to date), and one at a time.
    auto agrees = [&reg, spread](int upto) {
      std::vector<int> ids;
      for (int k = -2; k <= upto; ++k) {
        for (int id : {k * spread, k * spread + 1, 5000000 + k}) ids.push_back(id);
      }
      std::vector<const PlayerData*> found(ids.size());
      reg.FindAll(ids.data(), ids.size(), found.data());
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto* slot = reg.Datas().Find(ids[i]);
        ASSERT_EQ(found[i], slot ? slot->get() : nullptr) << "id " << ids[i];
        ASSERT_EQ(reg.GetData(ids[i]), slot ? slot->get() : nullptr) << "id " << ids[i];
      }
      // Short lists, of every length a group of four leaves over, from each place.
      for (std::size_t from = 0; from + 7 <= ids.size(); from += 97) {
        for (std::size_t n = 1; n <= 7; ++n) {
          std::vector<const PlayerData*> some(n);
          reg.FindAll(ids.data() + from, n, some.data());
          for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(some[i], found[from + i]) << "id " << ids[from + i];
        }
      }
    };
    std::uint32_t r = 12345;
    auto next = [&r](int n) {
      r = r * 1103515245u + 12345u;
      return static_cast<int>((r >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE(round);
      // Enough additions to grow the table, some of them replacing a held id; in some
      // rounds one far above the others, or below them.
      for (int i = 0; i < 150; ++i) w.AddPlayer(next(400) * spread, PeopleWorld::kOther, 0, 1, 40.0f);
      if (round == 2) w.AddPlayer(5000000 + round, PeopleWorld::kOther, 0, 1, 40.0f);
      if (round == 3) w.AddPlayer(-2 * spread, PeopleWorld::kOther, 0, 1, 40.0f);
      agrees(400);
      for (int i = 0; i < 120; ++i) {
        const int id = next(400) * spread;
        if (i % 2 == 0) {
          reg.Del(id);
        } else {
          reg.Remove(id);
        }
      }
      if (round == 4) reg.Del(5000000 + 2);
      agrees(400);
    }
    reg.Reset();
    agrees(400);
  }
}

TEST(PlayerTest, AddPropClampsAndAlwaysRecomputes) {
  struct Case {
    int key;
    float start, add, want;
  } cases[] = {{1, 80.0f, 50.0f, 100.0f}, {3, 80.0f, -200.0f, 0.0f}, {6, 80.0f, 5.0f, 80.0f}, {5, 50.0f, 70.0f, 100.0f}};
  for (const Case& c : cases) {
    PeopleWorld w;
    PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 4, c.start, 25, 50.0f);
    p.AddProp(c.key, c.add);
    const float got = c.key == 5 ? p.RawAmbit() : (c.key == 6 ? p.GetProp(1) : p.GetProp(c.key));
    EXPECT_FLOAT_EQ(got, c.want) << c.key;
    const PlayerPlace& row = *ConfManager::Instance().PlayerPlaces.Find(4);
    float ca = 0.0f;
    for (const auto& [k, weight] : row.ability_calc) ca += weight * p.GetProp(k);
    EXPECT_FLOAT_EQ(p.RawCA(), ca);
  }
}

TEST(PlayerTest, StrengthAtAnotherPositionNeedsAFactor) {
  PeopleWorld w;
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 50.0f);
  // Own position 3: attack 0.3 × 50 + 0.1 × 50 + 0.1 × 50.
  EXPECT_FLOAT_EQ(p.GetAttack(3), 25.0f);
  // Position 4 at factor 0.7 with position 4's weights (0.6 + 0.2 + 0.2) × 50.
  EXPECT_FLOAT_EQ(p.GetAttack(4), 0.7f * 50.0f);
  // Position 1 is not among his other places.
  EXPECT_EQ(p.GetAttack(1), 0.0f);
  EXPECT_EQ(p.GetDefend(5), 0.0f);
  EXPECT_EQ(p.CalcAbility(3), p.CA());
  EXPECT_EQ(p.CalcAbility(4), 50);
}

TEST(PlayerTest, PriceSaturatesInsteadOfOverflowing) {
  PeopleWorld w;
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 4, 100.0f);
  p.AppendAward(1, 20240101, 1, 5000000);
  p.CalcPrice();
  EXPECT_EQ(p.Price(), std::numeric_limits<int>::max());
}

TEST(PlayerTest, GrowthBeforeAndAfterThePeak) {
  PeopleWorld w;
  // Young and below potential: one attribute rises.
  PlayerData& young = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 40.0f, 20, 100.0f);
  const float ca = young.RawCA();
  young.GrowHandle(60.0f, 0.0f);
  EXPECT_GT(young.RawCA(), ca);

  // At his potential: nothing below the peak.
  auto capped = std::make_unique<PlayerData>(w.root.get());
  capped->Init(2, 40, "A&B", 1, 0, 0, PeopleWorld::kOther, 40, 40, 40, 40, 50, 0, PeopleWorld::BirthFor(20), 3);
  PlayerData& at_pa = *w.root->PlayerMgr().Add(std::move(capped));
  at_pa.GrowHandle(60.0f, 0.0f);
  EXPECT_FLOAT_EQ(at_pa.RawCA(), 40.0f);

  // Past the peak: physique falls even below potential.
  PlayerData& old = w.AddPlayer(3, PeopleWorld::kOther, 0, 3, 40.0f, 30, 50.0f);
  old.GrowHandle(60.0f, 0.0f);
  EXPECT_LT(old.GetProp(3), 40.0f);
  EXPECT_FLOAT_EQ(old.GetProp(1), 40.0f);

  // Every attribute full: neither growth nor training change anything or tip.
  PlayerData& full = w.AddPlayer(4, PeopleWorld::kOther, 0, 3, 100.0f, 20);
  int tips = 0;
  w.root->OnTipNotify.Add(&tips, [&tips](std::string) { ++tips; });
  full.GrowHandle(60.0f, 0.0f);
  full.DealFoster();
  EXPECT_EQ(tips, 0);
  young.DealFoster();
  EXPECT_EQ(tips, 1);
}

TEST(PlayerTest, AgeRetiresOnlyPastTheLimit) {
  PeopleWorld w;
  PlayerData& limit = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 40.0f, 36);
  PlayerData& past = w.AddPlayer(2, PeopleWorld::kOther, 0, 3, 40.0f, 37);
  const int day = limit.StateDay();
  limit.StateUpd();
  EXPECT_EQ(limit.StateDay(), day + 1);
  EXPECT_EQ(limit.StateEnum(), PlayerStateFree);

  // The registry's day removes the retired player from every set the same day.
  w.root->PlayerMgr().NextDay();
  EXPECT_EQ(w.root->PlayerMgr().GetData(2), nullptr);
  EXPECT_FALSE(w.Cntry(PeopleWorld::kOther).PlayerSet().Has(2));
  EXPECT_TRUE(w.Cntry(PeopleWorld::kOther).PlayerSet().Has(1));
  (void)past;
}

TEST(PlayerTest, AContractEndsOutOfTheClubAndItsSquads) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, club.ID(), 3, 60.0f, 25);
  ASSERT_TRUE(club.PlayerSet().Has(1));
  std::vector<PlayerData*> list{&p};
  club.TeamMgr().Refresh(list);
  ASSERT_EQ(club.TeamMgr().GetTeam(1), 2);

  // 1094 days under contract keep him; the 1095th frees him.
  for (int i = 0; i < 1094; ++i) p.StateUpd();
  EXPECT_EQ(p.Club(), club.ID());
  p.StateUpd();
  EXPECT_EQ(p.Club(), 0);
  EXPECT_EQ(p.StateEnum(), PlayerStateFree);
  EXPECT_EQ(p.StateDay(), 0);
  EXPECT_FALSE(club.PlayerSet().Has(1));
  EXPECT_FALSE(club.TeamMgr().GetData(2)->PlayerSet().Has(1));
  EXPECT_TRUE(PeopleWorld::HasNote(p, "FigureNote005"));
  // A free player stays free.
  for (int i = 0; i < 2000; ++i) p.StateUpd();
  EXPECT_EQ(p.StateEnum(), PlayerStateFree);
}

TEST(PlayerTest, ClubChangesAndSalesKeepTheDayCountRight) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kMaster, 30);
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kMaster, 0, 3, 60.0f);
  p.StateUpd();
  p.SetupClub(0);
  EXPECT_EQ(p.StateDay(), 1);
  EXPECT_FALSE(PeopleWorld::HasNote(p, "FigureNote005"));
  p.SetupClub(club.ID());
  EXPECT_EQ(p.StateEnum(), PlayerStateContract);
  EXPECT_TRUE(PeopleWorld::HasNote(p, "FigureNote003"));
  EXPECT_TRUE(w.HasNews("GameNote1003"));
  p.StartSell();
  EXPECT_EQ(p.StateEnum(), PlayerStateSell);
  p.StateUpd();
  p.StartSell();
  EXPECT_EQ(p.StateDay(), 1);
  p.StopSell();
  EXPECT_EQ(p.StateEnum(), PlayerStateContract);
}

TEST(PlayerTest, NaturalisationMovesTheCountry) {
  PeopleWorld w;
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 60.0f);
  p.Other(PeopleWorld::kMaster);
  EXPECT_TRUE(p.CanMaster());
  p.UpdCntry(&w.Cntry(PeopleWorld::kMaster));
  EXPECT_EQ(p.Cntry(), PeopleWorld::kMaster);
  EXPECT_EQ(p.Other(), PeopleWorld::kOther);
  EXPECT_FALSE(w.Cntry(PeopleWorld::kOther).PlayerSet().Has(1));
  EXPECT_TRUE(w.Cntry(PeopleWorld::kMaster).PlayerSet().Has(1));
}

TEST(PlayerTest, ASavedPlayerReadsBackWithHisAbilityRecomputed) {
  PeopleWorld w;
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 2, 55.7f);
  p.AppendAward(1, 20240101, 2, 40);
  p.AppendPrize(7, 20240601, 1, 5, 60);
  // Honours change the impact at once; the price follows at the next recomputation.
  p.CalcPrice();
  JsonObjectPtr saved = p.Pack();
  const std::string text = Json::Write(JsonValue(saved));
  saved->Set("ca", JsonValue(1.0));
  PlayerData back(w.root.get());
  back.Init(saved.get());
  EXPECT_FLOAT_EQ(back.RawCA(), p.RawCA());
  EXPECT_EQ(back.Impact(), p.Impact());
  EXPECT_EQ(back.Price(), p.Price());
  EXPECT_EQ(Json::Write(JsonValue(back.Pack())), text);

  // A damaged record reads as zeros rather than failing.
  auto broken = Json::ParseObject(R"({"id": "x", "place": 99, "notes": 5, "awards": [1]})");
  PlayerData odd(w.root.get());
  odd.Init(broken.get());
  EXPECT_EQ(odd.ID(), 0);
  EXPECT_EQ(odd.RawCA(), 0.0f);
  EXPECT_TRUE(odd.Notes().empty());

  // Links to a club and a country that do not exist are skipped, never followed.
  auto registry = Json::ParseObject(R"({"datas": {"5": {"id": 5, "club": 777, "cntry": 999, "birth": 20000101, "state": 300000000},
                                                  "x": {"id": 6}}})");
  w.root->PlayerMgr().Init(registry.get());
  ASSERT_EQ(w.root->PlayerMgr().Datas().Size(), 1u);
  PlayerData& lost = *w.root->PlayerMgr().GetData(5);
  lost.AttachData();
  EXPECT_EQ(lost.ClubData(), nullptr);
  for (int i = 0; i < 1100; ++i) lost.StateUpd();
  EXPECT_EQ(lost.StateEnum(), PlayerStateFree);
  w.root->PlayerMgr().Del(5);
  EXPECT_TRUE(w.root->PlayerMgr().Datas().Empty());
}

// A player's DayCount reads one bound by his packed state instead of the state's row:
// at every edge of the states it must count and leave the rest to do as the step
// written out in full does.
TEST(PlayerTest, TheDayCountAgreesWithTheFullStepAtEveryEdge) {
  PeopleWorld w;
  const FigureDay day = FigureDay::Of(*w.root, FigureKindPlayer);
  constexpr int kStd = FigureTool::PlayerStateStd;
  const int max = std::numeric_limits<int>::max();
  std::vector<int> states = {-kStd - 1, -1, 0, 5, kStd - 2, kStd - 1, 4 * kStd, 21 * kStd, max - 1, max};
  for (int s = 0; s < FigureDay::kStates; ++s) {
    for (int d : {0, 1}) states.push_back(s * kStd + d);
    if (day.due[s] < static_cast<std::int64_t>(s + 1) * kStd) {
      for (int d : {-2, -1, 0, 1}) states.push_back(static_cast<int>(day.due[s]) + d);
    }
  }
  for (bool over : {false, true}) {
    for (int state : states) {
      auto table = Json::ParseObject(R"({"id": 1, "birth": 20000101, "place": 3})");
      table->Set("state", JsonValue(state));
      table->Set("birth", JsonValue(over ? static_cast<int>(day.over_birth) : static_cast<int>(day.over_birth) + 1));
      PlayerData p(w.root.get());
      p.Init(table.get());
      // The step as the rows tell it.
      int want = state;
      DayLeft want_left = DayLeft::kRetired;
      if (over) {
        want = 0;
      } else {
        if (want < max) ++want;
        const int now = want / kStd;
        const bool counts = now >= 0 && now < FigureDay::kStates && want < day.due[now];
        want_left = !counts ? DayLeft::kDue : now == PlayerStateRetire ? DayLeft::kRetired : DayLeft::kNone;
      }
      const DayLeft left = p.DayCount(day);
      EXPECT_EQ(p.State(), want) << state << " " << over;
      EXPECT_EQ(static_cast<int>(left), static_cast<int>(want_left)) << state << " " << over;
    }
  }
}

TEST(PlayerTest, RegistryGrowsOnlyFreePlayersEachMonth) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  PlayerData& free = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 30.0f, 20, 100.0f);
  PlayerData& hired = w.AddPlayer(2, PeopleWorld::kOther, club.ID(), 3, 30.0f, 20, 100.0f);
  const float free_ca = free.RawCA();
  const float hired_ca = hired.RawCA();
  w.root->PlayerMgr().NextMonth();
  EXPECT_GT(free.RawCA(), free_ca);
  EXPECT_FLOAT_EQ(hired.RawCA(), hired_ca);

  // Adding under an id already held replaces the player.
  w.AddPlayer(1, PeopleWorld::kOther, 0, 4, 10.0f);
  EXPECT_EQ(w.root->PlayerMgr().GetData(1)->Place(), 4);
}

}  // namespace

namespace {

// A club's band is every player whose ability lies from his age's limit to width above
// it, in registry order; bands of many standards made in turn on one day, each larger
// or smaller than the one before, and asked for again, give exactly those players.
TEST(PlayerTest, ABandHoldsExactlyThePlayersWithinItInRegistryOrder) {
  PeopleWorld w;
  PlayerMgr& reg = w.root->PlayerMgr();
  std::uint32_t r = 777;
  auto next = [&r](int n) {
    r = r * 1103515245u + 12345u;
    return static_cast<int>((r >> 8) % static_cast<std::uint32_t>(n));
  };
  for (int i = 0; i < 400; ++i) {
    w.AddPlayer(next(3000), PeopleWorld::kOther, next(4), 1, 10.0f + static_cast<float>(next(80)), 17 + next(20));
  }
  const int today = PeopleWorld::kToday;
  struct Case {
    float std;
    int width;
  };
  // Bands of most of the registry (made by clearing those outside) and of few of it.
  const Case cases[] = {{40.0f, 30}, {40.0f, 30}, {10.0f, 5},  {90.0f, 200}, {55.5f, 0},
                        {90.0f, 200}, {10.0f, 5}, {70.0f, -1}, {5.0f, 60},  {20.0f, 45}};
  std::size_t seen = 0;
  std::size_t most = 0;
  std::size_t few = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.std << " " << c.width);
    const FigureTool::Limit limit(c.std);
    std::vector<int> want_ids, want_clubs, want_prices;
    for (const auto& [id, p] : reg.Datas()) {
      if (!p || c.width < 0) continue;
      const int lim = limit.At(FigureData::AgeAt(p->Birth(), today));
      const int ca = NumTool::ToInt(p->RawCA());
      if (ca < lim || ca > lim + c.width) continue;
      want_ids.push_back(id);
      want_clubs.push_back(p->Club());
      want_prices.push_back(p->Price());
    }
    seen += want_ids.size();
    (want_ids.size() * 2 > reg.Datas().Size() ? most : few) += 1;
    const PlayerBand& band = reg.Band(today, limit, c.width);
    ASSERT_EQ(band.size, want_ids.size());
    EXPECT_EQ(std::vector<int>(band.ids.begin(), band.ids.begin() + static_cast<std::ptrdiff_t>(band.size)), want_ids);
    EXPECT_EQ(std::vector<int>(band.clubs.begin(), band.clubs.begin() + static_cast<std::ptrdiff_t>(band.size)), want_clubs);
    EXPECT_EQ(std::vector<int>(band.prices.begin(), band.prices.begin() + static_cast<std::ptrdiff_t>(band.size)), want_prices);
  }
  EXPECT_GT(seen, 0u);
  EXPECT_GT(most, 1u);
  EXPECT_GT(few, 1u);
}

}  // namespace

// The registry's day against each player's own step in registry order (the retired
// removed after), over changes made between days: states set by signings and sales,
// a step taken outside the day, players added and removed, a contract running out and
// a birthday past the age. The registry counts most of these days without looking at
// anyone, by what it keeps of the days ahead; every player must end each day as his
// own steps leave him.
TEST(PlayerTest, TheRegistrysDayLeavesEveryPlayerAsHisOwnStepsWould) {
  constexpr int kClub = 900001;
  struct Side {
    PeopleWorld w;
    Side() {
      w.AddClub(kClub, PeopleWorld::kOther, 30);
      w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 40.0f);
      PlayerData& ending = w.AddPlayer(2, PeopleWorld::kOther, kClub, 3, 40.0f);
      for (int i = 0; i < 1090; ++i) ending.StateUpd();  // his contract ends on the fifth day
      w.AddPlayer(3, PeopleWorld::kOther, kClub, 3, 40.0f);
      PlayerData& old = w.AddPlayer(4, PeopleWorld::kOther, 0, 3, 40.0f, 36);
      old.Init(4, 90, "Given1a&Family1a", 1, 0, 0, PeopleWorld::kOther, 40, 40, 40, 40, 50, 0, 19890120, 3);
      w.AddPlayer(5, PeopleWorld::kMaster, 0, 3, 40.0f);
    }
    PlayerMgr& Players() { return w.root->PlayerMgr(); }
    PlayerData& P(int id) { return *Players().GetData(id); }
  };
  struct Change {
    int day;
    const char* what;
    void (*make)(Side&);
  };
  const Change changes[] = {
      {2, "a free player signs", [](Side& s) { s.P(1).SetupClub(kClub); }},
      {3, "a step outside the day, his contract then ending a day sooner", [](Side& s) { s.P(2).StateUpd(); }},
      {4, "a player is put up for sale", [](Side& s) { s.P(3).StartSell(); }},
      {7, "a player joins the registry", [](Side& s) { s.w.AddPlayer(6, PeopleWorld::kOther, kClub, 3, 40.0f); }},
      {9, "a player leaves the registry", [](Side& s) { s.Players().Del(5); }},
      {13, "a player is released", [](Side& s) { s.P(3).SetupClub(0); }},
      {15, "another step outside the day", [](Side& s) { s.P(6).StateUpd(); }},
      {16, "a sale called off", [](Side& s) { s.P(1).StartSell(); }},
      {17, "and taken back", [](Side& s) { s.P(1).StopSell(); }},
  };
  Side kept;
  Side walked;
  auto rows = [](Side& s) {
    std::vector<std::vector<int>> out;
    for (const auto& [id, p] : s.Players().Datas()) out.push_back({id, p->State(), p->Club()});
    return out;
  };
  for (int day = 1; day <= 20; ++day) {
    for (const Change& c : changes) {
      if (c.day != day) continue;
      c.make(kept);
      c.make(walked);
    }
    const int date = PeopleWorld::kToday + day;  // 11 to 30 January
    kept.w.root->TimeMgr()->Init(date);
    walked.w.root->TimeMgr()->Init(date);
    kept.Players().NextDay();
    const FigureDay figure_day = FigureDay::Of(*walked.w.root, FigureKindPlayer);
    std::vector<int> retired;
    for (int id : walked.Players().Datas().Keys()) {
      PlayerData& p = walked.P(id);
      p.DayStep(figure_day);
      if (p.StateEnum() == PlayerStateRetire) retired.push_back(id);
    }
    for (int id : retired) walked.Players().Del(id);
    ASSERT_EQ(rows(kept), rows(walked)) << "day " << day;
  }
  // The changes were met: the contract ran out, the birthday retired him.
  EXPECT_EQ(kept.P(2).Club(), 0);
  EXPECT_EQ(kept.Players().GetData(4), nullptr);
  EXPECT_EQ(kept.P(1).StateEnum(), PlayerStateContract);
}
