#include <gtest/gtest.h>

#include "config/ConfManager.h"
#include "framework/Json.h"
#include "world/club/FiscalData.h"
#include "world/record/GAwardData.h"
#include "world/record/GPrizeData.h"
#include "world/record/NoteData.h"
#include "world/record/SponsData.h"
#include "world/record/WAwardData.h"
#include "world/record/WPrizeData.h"

namespace {

template <typename T>
T RoundTrip(const T& in) {
  const std::string text = Json::Write(JsonValue(in.Pack()));
  T out;
  auto table = Json::ParseObject(text);
  out.Init(table.get());
  EXPECT_EQ(Json::Write(JsonValue(out.Pack())), text);
  return out;
}

}  // namespace

TEST(RecordTest, AwardRecordsKeepEveryEntryInOrder) {
  WAwardData won;
  won.Init(7, 20240101, 1, 300);
  won.Add(20250101, 2, 150);
  const WAwardData back = RoundTrip(won);
  ASSERT_EQ(back.Infos().size(), 2u);
  EXPECT_EQ(back.ID(), 7);
  EXPECT_EQ(back.Infos()[1].Date(), 20250101);
  EXPECT_EQ(back.Infos()[1].Rank(), 2);
  EXPECT_EQ(back.Infos()[0].Impact() + back.Infos()[1].Impact(), 450);

  GAwardData given;
  given.Init(7);
  given.Add(2024, {31, 12, 5});
  given.Add(2025, {12});
  const GAwardData gback = RoundTrip(given);
  ASSERT_EQ(gback.Infos().size(), 2u);
  EXPECT_EQ(gback.Infos()[0].Datas(), (std::vector<int>{31, 12, 5}));
  EXPECT_EQ(gback.Infos()[1].Date(), 2025);
}

TEST(RecordTest, RecordWithoutRowHasEmptyName) {
  ConfManager::Instance().AwardItem1s.Clear();
  WAwardData won;
  won.Init(99, 20240101, 1, 0);
  EXPECT_EQ(won.Conf(), nullptr);
  EXPECT_EQ(won.Name(), "");
  EXPECT_EQ(won.Kind(), 0);
  WPrizeData placed;
  placed.Init(99, 2024, 1, 10, 20);
  EXPECT_EQ(placed.Name(), "");
}

TEST(RecordTest, LastsGivesTheLatestYearNewestFirst) {
  GPrizeData history;
  history.Init(3);
  EXPECT_EQ(history.Last(), nullptr);
  EXPECT_TRUE(history.Lasts().empty());
  history.Add(2030, {1, 2});
  history.Add(2031, {3, 4});
  history.Add(2031, {5, 6});
  const auto lasts = history.Lasts();
  ASSERT_EQ(lasts.size(), 2u);
  EXPECT_EQ(lasts[0]->Datas()[0], 5);
  EXPECT_EQ(lasts[1]->Datas()[0], 3);
  EXPECT_EQ(history.Last()->Datas()[0], 5);
  const GPrizeData back = RoundTrip(history);
  EXPECT_EQ(back.Infos().size(), 3u);
}

TEST(RecordTest, PlacingsAndSponsorshipsSurviveASave) {
  WPrizeData placed;
  placed.Init(4, 20240610, 1, 30, 40);
  placed.Add(20250610, 3, 5, 6);
  const WPrizeData back = RoundTrip(placed);
  ASSERT_EQ(back.Infos().size(), 2u);
  EXPECT_EQ(back.Infos()[0].Score(), 30);
  EXPECT_EQ(back.Infos()[1].Rank(), 3);

  SponsData spons;
  const std::int64_t fee = (std::int64_t{1} << 31) + 12345;
  spons.Init(8, fee, 20260101);
  const SponsData sback = RoundTrip(spons);
  EXPECT_EQ(sback.Fee(), fee);
  EXPECT_EQ(sback.Date(), 20260101);
}

TEST(RecordTest, NoteReadsMissingMembersAsEmpty) {
  NoteData note(20240305, "GameNote5001", {"a", "b"});
  const NoteData back = RoundTrip(note);
  EXPECT_EQ(back.Args(), (std::vector<std::string>{"a", "b"}));
  NoteData empty;
  auto table = Json::ParseObject(R"({"desc": 5})");
  empty.Init(table.get());
  EXPECT_EQ(empty.Time(), 0);
  EXPECT_EQ(empty.Desc(), "5");
  EXPECT_TRUE(empty.Args().empty());
}

TEST(RecordTest, NoteTextFillsDateAndAtMostNineArguments) {
  auto& conf = ConfManager::Instance();
  conf.LangInfos.Clear();
  auto row = [](const char* key, const char* text) {
    LangInfo info;
    info.key = key;
    info.schinese = text;
    info.tchinese = text;
    return info;
  };
  conf.LangInfos.Set("TimeDesc", row("TimeDesc", "{0}-{1}-{2}"));
  conf.LangInfos.Set("Note11", row("Note11", "{0}{8}{9}"));
  NoteData note(20240305, "Note11", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  EXPECT_EQ(note.ToString(), "2024-3-5\n19{9}");
  conf.LangInfos.Clear();
}

TEST(RecordTest, FiscalBooksOnlyWithOwnerOrMembers) {
  auto& conf = ConfManager::Instance();
  conf.ClubStates.Clear();
  auto state = [](int id, float lo, float hi) {
    auto t = Json::ParseObject("{\"id\": " + std::to_string(id) + ", \"ratio\": [" + std::to_string(lo) + ", " +
                               std::to_string(hi) + "]}");
    return ClubState(t.get());
  };
  conf.ClubStates.Set(-1, state(-1, 0.0f, 0.8f));
  conf.ClubStates.Set(0, state(0, 0.8f, 1.2f));
  conf.ClubStates.Set(1, state(1, 1.2f, 100.0f));

  FiscalData none;
  none.Init();
  none.AddIncome(500);
  none.AddExpend(100);
  EXPECT_EQ(none.Money(), 0);
  EXPECT_EQ(none.Income(), 0);
  none.DoSettle();  // 0 / 0: no band, state stays
  EXPECT_EQ(none.State(), 0);

  FiscalData owned;
  owned.Init();
  owned.Tycon(-23438);
  owned.AddIncome(150);
  owned.AddExpend(100);
  EXPECT_EQ(owned.Money(), 50);
  owned.DoSettle();
  EXPECT_EQ(owned.State(), 1);
  const std::int64_t big = std::int64_t{5} << 40;
  owned.AddIncome(big);
  const FiscalData back = RoundTrip(owned);
  EXPECT_EQ(back.Money(), big + 50);
  EXPECT_EQ(back.Tycon(), -23438);
  conf.ClubStates.Clear();
}
