/*
 * Checks the root object of the game world: its id counter, its news log, the assistant's masks,
 * the links between countries, cities and clubs, the daily step and saving. Tests that need a
 * populated world build an OrgWorld and work on its root, while the others use a bare ChiefData.
 * Saving goes through Pack and loading through Init, which also rebuilds the membership sets from
 * the fields of each row. Notes reach both the log and the OnNoteAppend listeners, so tests use
 * the listeners to see what the log no longer holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrgWorld.h"
#include "engine/Log.h"
#include "framework/EventData.h"
#include "world/people/FigureTool.h"

// Figure returns the current number and then raises it, so after 0 and 1 the save holds 2, the
// next one to give out.
TEST(ChiefDataTest, FigureHandsOutConsecutiveIdsAndSavesTheNext) {
  ChiefData root;
  EXPECT_EQ(root.Figure(), 0);
  EXPECT_EQ(root.Figure(), 1);
  auto table = root.Pack();
  EXPECT_EQ(table->Find("figure")->AsInt(), 2);
  EXPECT_EQ(root.Index(), -1);
}

TEST(ChiefDataTest, NewsLogKeepsTheNewestAndAnnouncesEvenWhenTrimmedAway) {
  OrgWorld w;
  ChiefData& root = *w.root;
  std::vector<std::string> seen;
  // The listener is added once and still hears the notes of the second case, so Reset must leave
  // listeners in place.
  root.OnNoteAppend.Add(&seen, [&seen](const NoteData& n) { seen.push_back(n.Desc()); });
  struct Case {
    int limit;
    std::vector<std::string> kept;
  };
  // A limit of 0 keeps nothing, yet all four notes are still announced.
  for (const Case& c : std::vector<Case>{{3, {"B", "C", "D"}}, {0, {}}}) {
    w.SetConst("NoteCountLimit", c.limit);
    seen.clear();
    root.Reset();
    for (const char* d : {"A", "B", "C", "D"}) root.AppendNote(d, {});
    std::vector<std::string> kept;
    for (const auto& n : root.Notes()) kept.push_back(n.Desc());
    EXPECT_EQ(kept, c.kept) << "limit " << c.limit;
    EXPECT_EQ(seen.size(), 4u);
  }
}

// The log drops its oldest news in batches: read at any point, saved or not, it must
// hold exactly the newest `limit` in order, however many went before.
TEST(ChiefDataTest, NewsLogHoldsTheNewestThroughLongRuns) {
  OrgWorld w;
  ChiefData& root = *w.root;
  struct Case {
    // The read points fall before, at and after the limit. With limit 3 read at 150, the log must
    // hold 148, 149 and 150; with limit 100 read at 99 it is exactly full and nothing has been
    // dropped yet.
    int limit, count, read_at;
  } cases[] = {{3, 300, 150}, {100, 1000, 99}, {100, 163, 0}, {0, 70, 65}, {250, 260, 255}};
  for (const Case& c : cases) {
    w.SetConst("NoteCountLimit", c.limit);
    root.Reset();
    for (int i = 0; i < c.count; ++i) {
      root.AppendNote(std::to_string(i), {});
      // Notes are read only at read_at and at the last step, so the log runs long stretches
      // without being looked at.
      if (i != c.read_at && i != c.count - 1) continue;
      const std::vector<NoteData>& notes = root.Notes();
      const int first = std::max(0, i + 1 - c.limit);
      ASSERT_EQ(notes.size(), static_cast<std::size_t>(i + 1 - first)) << c.limit << " at " << i;
      for (std::size_t k = 0; k < notes.size(); ++k) EXPECT_EQ(notes[k].Desc(), std::to_string(first + static_cast<int>(k)));
    }
    const JsonObjectPtr saved = root.Pack();
    EXPECT_EQ(saved->Find("notes")->AsArray()->Size(), root.Notes().size()) << c.limit;
  }
}

TEST(ChiefDataTest, AssistantMasksMuteOnlyTheirSubjects) {
  OrgWorld w;
  ChiefData& root = *w.root;
  ClubData& club = w.Club(10101);
  // Clubs are masked by their level and not by their id, so this mutes each club of that level.
  root.Assist()->MaskClubs().Add(club.Level());
  root.Assist()->MaskMatchs().Add(42);
  const std::size_t before = root.Notes().size();
  root.AppendNote(&club, "Club", {});
  EXPECT_EQ(root.Notes().size(), before);
  root.AppendNote(&w.Cntry(101), "Country", {});
  root.AppendNote(root.CityMgr().GetData(1), "City", {});
  root.AppendNote(root.TyconMgr().GetData(1), "Owner", {});
  EXPECT_EQ(root.Notes().size(), before + 3);
  root.Assist()->MaskClubs().Clear();
  root.AppendNote(&club, "Club", {});
  EXPECT_EQ(root.Notes().back().Desc(), "Club");
}

TEST(ChiefDataTest, AssistantReadsNumbersAndNumericTextsOnly) {
  ChiefData root;
  auto table = Json::ParseObject(R"({"mask_clubs": [2, "3", "x"], "mask_judges": [1]})");
  root.Assist()->Init(table.get());
  // The text "3" counts as the number 3, while "x" is dropped without harming its neighbours. A
  // mask absent from the save stays empty.
  EXPECT_EQ(root.Assist()->MaskClubs().idents.items(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(root.Assist()->MaskJudges().Has(1));
  EXPECT_EQ(root.Assist()->MaskMatchs().Count(), 0);
}

TEST(ChiefDataTest, RelatingFillsMembersFromTheUnionFieldsOnly) {
  OrgWorld w;
  ChiefData& root = *w.root;
  // Each continent is paired with each country, so both missing and surplus members are caught.
  for (auto& [id, cont] : root.ContMgr().Datas()) {
    for (auto& [cid, cntry] : root.CntryMgr().Datas()) {
      EXPECT_EQ(cont->MemberSet().Has(cid), cntry->ContUnion() == id);
    }
  }
  // Every region is found in the association registry under its row's union.
  for (auto& [id, area] : root.AreaMgr().Datas()) {
    EXPECT_EQ(root.UnionMgr().GetData(area->Conf()->union_), area.get());
  }
  EXPECT_EQ(root.UnionMgr().GetData(0), root.World());
  EXPECT_EQ(root.UnionMgr().GetData(-5), nullptr);
  EXPECT_EQ(root.Master(), &w.Cntry(101));
  EXPECT_TRUE(w.Cntry(101).CitySet().Has(1));
  EXPECT_TRUE(w.Cntry(101).MemberSet().Has(10101));
  EXPECT_TRUE(root.CityMgr().GetData(1)->ClubSet().Has(10101));

  // A country leaving the world body or naming a missing continent is skipped.
  auto saved = root.Pack();
  auto* cntry = saved->Find("cntry")->ObjectPtr()->Find("datas")->ObjectPtr()->Find("102")->ObjectPtr();
  // Both fields are changed in the saved table, because membership is worked out from them when
  // the save is loaded.
  cntry->Set("world_union", -1);
  cntry->Set("cont_union", 999);
  engine::LogCapture capture;
  ChiefData other;
  other.Init(saved.get());
  EXPECT_FALSE(other.World()->MemberSet().Has(102));
  EXPECT_TRUE(other.World()->MemberSet().Has(101));
  for (auto& [id, cont] : other.ContMgr().Datas()) EXPECT_FALSE(cont->MemberSet().Has(102));
}

TEST(ChiefDataTest, YearMonthAndDayRunInThatOrderOnNewYear) {
  // Starts on the last day of the year, so that a single day step crosses into a new year and
  // month as well.
  OrgWorld w(20251231);
  ChiefData& root = *w.root;
  std::vector<std::string> order;
  root.OnNoteAppend.Add(&order, [&order](const NoteData& n) { order.push_back(n.Desc()); });
  // The world ranks in its month step and gives awards dated 0101 in its day step.
  ConfManager::Instance().AwardItem1s.Find(1)->date = 101;
  for (auto& row : *ConfManager::Instance().AwardItem2s.Find(0)) {
    if (row.id == 1) row.date = 101;
  }
  w.Days(1);
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "GameNote0004");
  // Only the first ten characters are compared, so any note whose key begins with GameNote90 will
  // do.
  EXPECT_EQ(order.back().substr(0, 10), "GameNote90");
  EXPECT_EQ(root.Today(), 20260101);
}

TEST(ChiefDataTest, TwoYearsPlayedPackAndReadBackIdentically) {
  OrgWorld w;
  ChiefData& root = *w.root;
  for (int id : {101, 102}) {
    CntryData& c = w.Cntry(id);
    for (int i = 0; i < 12; ++i) root.PlayerMgr().Add(FigureTool::CreatePlayer(c, 0, 18 + i));
    root.CoachMgr().Add(FigureTool::CreateCoach(c, 40));
    root.JudgeMgr().Add(FigureTool::CreateJudge(c, 30));
    c.TeamUpdate();
  }
  w.Days(730);
  // The whole world is compared as text: a field lost, changed or reordered between Pack and Init
  // makes the second text differ from the first.
  const std::string first = Json::Write(JsonValue(w.root->Pack()));
  ChiefData other;
  auto table = Json::ParseObject(first);
  ASSERT_TRUE(table);
  other.Init(table.get());
  EXPECT_EQ(Json::Write(JsonValue(other.Pack())), first);
  EXPECT_EQ(other.Today(), w.root->Today());
  EXPECT_NE(other.Master(), nullptr);
  EXPECT_FALSE(other.PlayerMgr().Datas().Empty());
  // The player set is compared through the loaded master country, which shows that players are
  // linked to their country again after loading.
  EXPECT_EQ(other.Master()->PlayerSet().Count(), w.Cntry(101).PlayerSet().Count());
}

TEST(ChiefDataTest, DamagedDocumentLoadsWithDefaults) {
  ChiefData root;
  auto table = Json::ParseObject(R"({"time": "x", "chose": [1], "cntry": 5, "club": {"datas": {"7": 3, "y": {}}},
                                     "notes": [1, {"time": "20240101", "desc": "A"}]})");
  engine::LogCapture capture;
  root.Init(table.get());
  EXPECT_EQ(root.Today(), 0);
  EXPECT_EQ(root.Chose(), 0);
  EXPECT_EQ(root.Master(), nullptr);
  // The bare 1 still becomes a note with default values, so the list keeps its length, and the
  // second note's time is read from its text form.
  EXPECT_EQ(root.Notes().size(), 2u);
  EXPECT_EQ(root.Notes()[1].Time(), 20240101);
  // Club 7 exists although its value is no object, since its key is a number. The key "y" is not,
  // and that entry is skipped.
  ASSERT_NE(root.ClubMgr().GetData(7), nullptr);
  EXPECT_EQ(root.ClubMgr().Datas().Size(), 1u);
}
