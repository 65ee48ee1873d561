/*
 * Checks that the history records of awards, prizes, sponsorships, notes and finances keep their
 * entries, read back from JSON as they were written, and answer look-ups by date and year. The
 * later tests are about the JSON text that RecordList and RecordMap keep between saves: inside a
 * Json::TextScope a pack may hand over that kept text, outside one it is a plain tree, and the two
 * must write the same characters. They drive one set of records through a table of changes and
 * compare both forms after each. The last tests check that text already handed to a save does not
 * change when its history does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "world/club/FiscalData.h"
#include "world/record/GAwardData.h"
#include "world/record/GPrizeData.h"
#include "world/record/NoteData.h"
#include "world/record/RecordList.h"
#include "world/record/RecordMap.h"
#include "world/record/SponsData.h"
#include "world/record/WAwardData.h"
#include "world/record/WPrizeData.h"

namespace {

// Compares whole texts rather than single members, so a member lost, reordered or altered by Init
// shows up for any record type with a default constructor, Pack and Init from a table. The copy
// read back is returned for closer checks.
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

  // Here Init sets only the id and leaves the list empty, unlike the award record above, whose
  // Init also makes the first entry. Two Add calls therefore give two entries.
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
  // The tables are shared by the whole process, so the award rows are cleared to make sure that 99
  // has none.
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

// Only entries of the latest year count, the last added first: of 2030 {1, 2}, 2031 {3, 4} and
// 2031 {5, 6}, the result is {5, 6}, then {3, 4}. An empty history gives nullptr and an empty
// list.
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
  // 2147495993, just past the largest 32-bit int, so a fee narrowed to int anywhere on the way
  // through the text would come back different.
  const std::int64_t fee = (std::int64_t{1} << 31) + 12345;
  spons.Init(8, fee, 20260101);
  const SponsData sback = RoundTrip(spons);
  EXPECT_EQ(sback.Fee(), fee);
  EXPECT_EQ(sback.Date(), 20260101);
}

// From(date) is where a walk over the entries from a date may start: every entry
// before it is dated earlier, in date order or not, built or read from a save.
TEST(RecordTest, EntriesFromADateStartAfterEveryEarlierOne) {
  struct Case {
    std::vector<int> dates;
    int from;
    std::size_t at;
  };
  // In date order the answer is the index of the first entry not before the date: from 20250610
  // the first row gives 1, since only 20240610 is earlier, and a date past the end gives the size.
  // Dates out of order give 0, even when all of them are earlier.
  const std::vector<Case> cases = {
      {{20240610, 20250610, 20250610, 20260101}, 20250610, 1},
      {{20240610, 20250610, 20260101}, 20250611, 2},
      {{20240610, 20250610}, 20300101, 2},
      {{20240610, 20250610}, 20200101, 0},
      {{20240610}, INT32_MIN, 0},
      // Out of date order: the walk must look at every entry.
      {{20250610, 20240610, 20260101}, 20250101, 0},
      {{20260101, 20250610}, 20300101, 0},
  };
  for (const Case& c : cases) {
    WPrizeData placed;
    WAwardData won;
    // The first date goes in through Init, which makes an entry of its own, so the loop below
    // begins at 1.
    placed.Init(4, c.dates[0], 1, 1, 1);
    won.Init(4, c.dates[0], 1, 1);
    for (std::size_t i = 1; i < c.dates.size(); ++i) {
      placed.Add(c.dates[i], 1, 1, 1);
      won.Add(c.dates[i], 1, 1);
    }
    // Whether the dates are in order has to be found again on reading, so the records read back
    // must answer as the built ones do.
    const WPrizeData placed_back = RoundTrip(placed);
    const WAwardData won_back = RoundTrip(won);
    for (const std::size_t at : {placed.From(c.from), won.From(c.from), placed_back.From(c.from), won_back.From(c.from)}) {
      EXPECT_EQ(at, c.at) << c.dates.size() << " entries from " << c.from;
      // The rule a caller relies on, checked apart from the exact index: an entry skipped by
      // starting at this place can never belong to the walk.
      for (std::size_t i = 0; i < at; ++i) EXPECT_LT(c.dates[i], c.from);
    }
  }
}

TEST(RecordTest, NoteReadsMissingMembersAsEmpty) {
  NoteData note(20240305, "GameNote5001", {"a", "b"});
  const NoteData back = RoundTrip(note);
  EXPECT_EQ(back.Args(), (std::vector<std::string>{"a", "b"}));
  NoteData empty;
  auto table = Json::ParseObject(R"({"desc": 5})");
  // A number where text is expected is read as its digits, so 5 becomes "5", while the missing
  // time and arguments become 0 and an empty list.
  empty.Init(table.get());
  EXPECT_EQ(empty.Time(), 0);
  EXPECT_EQ(empty.Desc(), "5");
  EXPECT_TRUE(empty.Args().empty());
}

TEST(RecordTest, NoteTextFillsDateAndAtMostNineArguments) {
  auto& conf = ConfManager::Instance();
  conf.LangInfos.Clear();
  // Both language fields get the same text, so the result does not depend on which of the two is
  // read.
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
  // The date 20240305 splits into 2024, 3 and 5 without leading zeros. Of the note's text, {0}
  // takes "1" and {8} takes "9"; {9} would be the tenth argument and stays as written.
  EXPECT_EQ(note.ToString(), "2024-3-5\n19{9}");
  // Leaves no made-up rows behind in the shared table for a test that runs later in the same
  // process.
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
  // The bands divide income by expenditure: below, 150 / 100 = 1.5 lies between 1.2 and 100 and
  // gives state 1.
  conf.ClubStates.Set(-1, state(-1, 0.0f, 0.8f));
  conf.ClubStates.Set(0, state(0, 0.8f, 1.2f));
  conf.ClubStates.Set(1, state(1, 1.2f, 100.0f));

  FiscalData none;
  none.Init();
  // With neither an owner nor members, nothing is booked, so both sums stay 0 and the settlement
  // has no ratio to work with.
  none.AddIncome(500);
  none.AddExpend(100);
  EXPECT_EQ(none.Money(), 0);
  EXPECT_EQ(none.Income(), 0);
  none.DoSettle();  // 0 / 0: no band, state stays
  EXPECT_EQ(none.State(), 0);

  FiscalData owned;
  owned.Init();
  // Any owner id other than 0 will do here, a negative one included; from now on amounts are
  // booked.
  owned.Tycon(-23438);
  owned.AddIncome(150);
  owned.AddExpend(100);
  EXPECT_EQ(owned.Money(), 50);
  owned.DoSettle();
  EXPECT_EQ(owned.State(), 1);
  // 5497558138880, far beyond 32 bits, so the sum of money must be kept and saved in 64.
  const std::int64_t big = std::int64_t{5} << 40;
  owned.AddIncome(big);
  const FiscalData back = RoundTrip(owned);
  EXPECT_EQ(back.Money(), big + 50);
  EXPECT_EQ(back.Tycon(), -23438);
  conf.ClubStates.Clear();
}

namespace {

// The text a save writes of a record, and the text of a tree packed afresh.
template <typename T>
std::string SavedText(const T& record) {
  // The scope is a local, so it lasts until the return value has been written and ends before the
  // caller goes on. A FreshText call in the same comparison is therefore outside it, whichever of
  // the two is evaluated first.
  const Json::TextScope scope;
  return Json::Write(JsonValue(record.Pack()));
}
// Must be called with no text scope open, or the pack could carry kept text and the comparison
// would set that text against itself.
template <typename T>
std::string FreshText(const T& record) {
  const std::string text = Json::Write(JsonValue(record.Pack()));
  // Outside a save the pack is a plain tree, as every other user of it expects.
  const JsonObjectPtr tree = record.Pack();
  for (const auto& [key, value] : *tree) EXPECT_FALSE(value.IsWritten()) << key;
  return text;
}

}  // namespace

TEST(RecordTest, TheKeptTextOfAHistoryIsAlwaysItsFreshPack) {
  WPrizeData placed;
  GPrizeData results;
  RecordList<NoteData> notes;
  RecordMap<WPrizeData> held;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases are steps of one story, not separate set-ups: the lambdas hold the four objects by
  // reference, and each starts from what the one before left. Reordering them changes what is
  // tested.
  const std::vector<Case> cases = {
      {"nothing yet", [] {}},
      {"the first entries", [&] {
         placed.Init(4, 20240610, 1, 30, 40);
         results.Init(9);
         results.Add(2024, {3, 1, 2});
         // A character of several bytes, a quote and a backslash, so the kept text has to be
         // escaped just as a fresh one is.
         notes.Emplace(20240101, "FigureNote001", std::vector<std::string>{"\xe4\xb8\xad\"q\\", "b"});
         held.Set(500, placed);
       }},
      {"an append after a save", [&] {
         placed.Add(20250610, 3, 5, 6);
         results.Add(2025, {2});
         notes.Emplace(20250101, "FigureNote007", std::vector<std::string>{});
         EXPECT_TRUE(held.Change(500, [](WPrizeData& r) { r.Add(20250610, 3, 5, 6); }));
         // Change reports whether the id was held. A miss must leave the map's text as it was.
         EXPECT_FALSE(held.Change(501, [](WPrizeData& r) { r.Add(1, 1, 1, 1); }));
         held.Set(7, WPrizeData());
       }},
      {"several appends between saves", [&] {
         for (int i = 0; i < 3; ++i) {
           // Negative, one-digit and ten-digit numbers (1 << 30 is 1073741824) give entries of
           // different lengths.
           placed.Add(20260610 + i, i, -i, 1 << 30);
           results.Add(2026, {i, i + 1});
           notes.Append(NoteData(20260101 + i, "n", {std::to_string(i)}));
           held.Change(500, [i](WPrizeData& r) { r.Add(20260610, i, i, i); });
         }
         held.Set(7, placed);
       }},
      {"records around others that stay", [&] {
         for (int id : {10, 11, 12}) held.Set(id, placed);
       }},
      {"one in the middle, the first and a new last changed", [&] {
         held.Change(11, [](WPrizeData& r) { r.Add(20261010, 1, 2, 3); });
         held.Set(13, WPrizeData());
         held.Set(500, placed);
         held.Change(13, [](WPrizeData& r) { r.Add(20261111, 4, 5, 6); });
       }},
      {"the last changed twice", [&] {
         held.Change(13, [](WPrizeData& r) { r.Add(20261212, 7, 8, 9); });
         held.Change(13, [](WPrizeData& r) { r.Add(20261213, 7, 8, 9); });
       }},
      {"more changes than are looked through", [&] {
         // Even steps change record 12 and odd ones record 10, so twelve changes fall on two
         // records by turns, with no save between them.
         for (int i = 0; i < 12; ++i) held.Change(i % 2 ? 10 : 12, [i](WPrizeData& r) { r.Add(20270000 + i, i, i, i); });
       }},
      {"started again", [&] {
         placed.Init(5, 20270610, 2, 1, 1);
         results.Init(9);
         notes.Clear();
         held.Clear();
       }},
      {"read from a document", [&] {
         // The list holds a 7 beside a real entry, and that entry lacks members. The kept text
         // must match what the record made of this, not the characters of the document.
         placed.Init(Json::ParseObject(R"({"id": 6, "infos": [7, {"date": 2028, "rank": 1}]})").get());
         results.Init(Json::ParseObject(R"({"id": 8, "infos": [{"date": 2028, "datas": [5, 6]}]})").get());
         auto table = Json::ParseObject(R"({"notes": [{"time": 1, "desc": "d", "args": ["x"]}, 3]})");
         notes.Read(table.get(), "notes");
         auto holder = Json::ParseObject(R"({"prizes": {"3": {"id": 3, "infos": [{"date": 1}]}, "x": {}, "4": 5}})");
         held.Read(holder.get(), "prizes");
       }},
      {"an append after a read", [&] {
         placed.Add(20290610, 4, 4, 4);
         results.Add(2029, {});
         notes.Emplace(20290101, "z", std::vector<std::string>{"y"});
         held.Change(3, [](WPrizeData& r) { r.Add(20290610, 1, 2, 3); });
       }},
      {"the oldest entries dropped", [&] { notes.EraseFront(2); }},
      {"a copy appended to", [&] {
         // A copy is changed while the original still stands. Its own text is checked here; the
         // loop below then checks that the originals were not touched by it.
         WPrizeData copy = placed;
         copy.Add(20300610, 9, 9, 9);
         EXPECT_EQ(SavedText(copy), FreshText(copy));
         RecordList<NoteData> list = notes;
         list.Emplace(20300101, "c", std::vector<std::string>{});
         // Text is compared directly here, without a scope: PackValue gives the plain tree and
         // Text the kept characters.
         EXPECT_EQ(Json::Write(list.PackValue()), Json::Write(JsonValue::Written(list.Text())));
         RecordMap<WPrizeData> map = held;
         map.Change(3, [](WPrizeData& r) { r.Add(20300610, 9, 9, 9); });
         EXPECT_EQ(Json::Write(map.PackValue()), *map.Text());
       }},
  };
  auto note_text = [&notes] {
    const Json::TextScope scope;
    return Json::Write(notes.PackValue());
  };
  auto map_text = [&held] {
    const Json::TextScope scope;
    return Json::Write(held.PackValue());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Twice: once as the change leaves the text, once from the text the first made.
    for (int save = 0; save < 2; ++save) {
      EXPECT_EQ(SavedText(placed), FreshText(placed));
      EXPECT_EQ(SavedText(results), FreshText(results));
      EXPECT_EQ(note_text(), Json::Write(notes.PackValue()));
      EXPECT_EQ(map_text(), Json::Write(held.PackValue()));
    }
  }
}

// Entries added through a map go into its kept text at their places: whatever the
// sequence of additions, changes, new records and copies between saves, the text stays
// the map's fresh pack.
TEST(RecordTest, EntriesAddedThroughAMapKeepItsTextItsFreshPack) {
  RecordMap<WPrizeData> placed;
  RecordMap<WAwardData> won;
  auto prize = [](int id, int date) {
    WPrizeData r;
    r.Init(id, date, 1, 10, 20);
    return r;
  };
  auto award = [](int id, int date) {
    WAwardData r;
    r.Init(id, date, 2, 30);
    return r;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // As in the test above, the cases run in turn on the same two maps, so ids held in one case are
  // there in the next.
  const std::vector<Case> cases = {
      {"none to add to", [&] {
         // Add only extends a record already held; it makes none for an unknown id and says so by
         // returning false.
         EXPECT_FALSE(placed.Add(1, 20240610, 1, 1, 1));
         EXPECT_FALSE(won.Add(1, 20240101, 1, 1));
         placed.Set(1, prize(1, 20240610));
         placed.Set(2, WPrizeData());
         placed.Set(3, prize(3, 20240611));
         won.Set(1, award(1, 20240101));
       }},
      {"one each to the first, an empty one and the last", [&] {
         EXPECT_TRUE(placed.Add(1, 20250610, 2, -3, 4));
         // Record 2 has no entries yet, so the first one goes into an empty list with no comma
         // before it, unlike the additions to records 1 and 3.
         EXPECT_TRUE(placed.Add(2, 20250610, 3, 0, 1 << 30));
         EXPECT_TRUE(placed.Add(3, 20250611, 1, 5, 6));
         EXPECT_TRUE(won.Add(1, 20250101, 1, 7));
       }},
      {"several to one, and records added at the end and added to", [&] {
         for (int i = 0; i < 3; ++i) placed.Add(2, 20260610 + i, i, i, i);
         placed.Set(4, prize(4, 20260612));
         placed.Add(4, 20260613, 1, 1, 1);
         placed.Set(5, WPrizeData());
         // Goes back to the first record after later ones have grown, so an entry inserted here
         // moves the text of all that follow it.
         placed.Add(1, 20260614, 9, 9, 9);
         won.Set(2, award(2, 20260101));
         won.Add(2, 20260102, 3, 3);
       }},
      {"a few entries to several and a record at the end, in the room the text has", [&] {
         placed.Add(3, 20261010, 1, 1, 1);
         placed.Add(1, 20261011, 2, 2, 2);
         placed.Set(6, WPrizeData());
         won.Add(1, 20261012, 3, 3);
         won.Add(2, 20261013, 4, 4);
       }},
      {"added to beside a change and a replacement", [&] {
         placed.Add(3, 20270610, 1, 2, 3);
         placed.Change(3, [](WPrizeData& r) { r.Add(20270611, 4, 5, 6); });
         placed.Add(1, 20270612, 7, 8, 9);
         // Replaces the whole record, so its earlier entries must vanish from the text, and the
         // next entry must go into the new record's place.
         placed.Set(4, prize(4, 20270613));
         placed.Add(4, 20270614, 1, 1, 1);
       }},
      {"past the room a text keeps for more", [&] {
         // 1 + i % 5 walks the ids 1 to 5 eight times over, so the forty entries land all through
         // the text and not only at its end. The awards get twenty each.
         for (int i = 0; i < 40; ++i) placed.Add(1 + i % 5, 20280000 - i, i, -i, i * 1000);
         for (int i = 0; i < 40; ++i) won.Add(1 + i % 2, 20280000 + i, i, i);
       }},
      {"a copy added to while it shares the text", [&] {
         // Both maps are added to after the copy, each at a different record, so an entry written
         // into shared text would show in the wrong map.
         RecordMap<WPrizeData> copy = placed;
         copy.Add(2, 20290610, 1, 1, 1);
         placed.Add(3, 20290611, 2, 2, 2);
         copy.Set(6, prize(6, 20290612));
         {
           // The scope sits in a block of its own so that it has ended before the next comparison,
           // which needs PackValue to give a plain tree.
           const Json::TextScope scope;
           EXPECT_EQ(Json::Write(copy.PackValue()).size(), copy.Written().size());
         }
         EXPECT_EQ(copy.Written(), Json::Write(copy.PackValue()));
         EXPECT_NE(copy.Written(), placed.Written());
       }},
      {"read and added to", [&] {
         auto holder = Json::ParseObject(R"({"prizes": {"3": {"id": 3, "infos": [{"date": 1}]}, "5": {"id": 5}}})");
         placed.Read(holder.get(), "prizes");
         // Record 5 came from the document without any list of entries and must still take one.
         placed.Add(5, 20300610, 1, 1, 1);
         placed.Add(3, 20300611, 1, 1, 1);
       }},
      {"cleared and started again", [&] {
         placed.Clear();
         EXPECT_FALSE(placed.Add(3, 20310610, 1, 1, 1));
         placed.Set(7, prize(7, 20310610));
         placed.Add(7, 20310611, 1, 1, 1);
       }},
  };
  // A generic lambda, since the two maps hold different record types; its scope ends with each
  // call, so the fresh pack beside it is made without one.
  auto kept = [](const auto& map) {
    const Json::TextScope scope;
    return Json::Write(map.PackValue());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Twice: once as the change leaves the text, once from the text the first made.
    for (int save = 0; save < 2; ++save) {
      EXPECT_EQ(kept(placed), Json::Write(placed.PackValue()));
      EXPECT_EQ(kept(won), Json::Write(won.PackValue()));
    }
  }
}

TEST(RecordTest, ASaveHoldingTheTextKeepsItWhileTheHistoryGrows) {
  RecordList<NoteData> notes;
  notes.Emplace(1, "a", std::vector<std::string>{});
  JsonValue held;
  {
    const Json::TextScope scope;
    // Taken inside the scope, the value holds the kept text itself and not a tree, which the check
    // below confirms. It goes on holding it after the scope has ended.
    held = notes.PackValue();
  }
  ASSERT_TRUE(held.IsWritten());
  const std::string before = Json::Write(held);
  notes.Emplace(2, "b", std::vector<std::string>{});
  // The list's text has moved on while the held value has not: growing the history must not write
  // into characters that a save still holds.
  EXPECT_NE(Json::Write(JsonValue::Written(notes.Text())), before);
  EXPECT_EQ(Json::Write(held), before);
  EXPECT_EQ(Json::Write(JsonValue::Written(notes.Text())), Json::Write(notes.PackValue()));
}

// A save's document holds a long history's text rather than copying it: whatever the
// history does after it was written (its text grown in place, written afresh, dropped,
// the history gone), the document reads as it was written.
TEST(RecordTest, ADocumentHoldsALongHistoryAsItWasWrittenWhateverFollows) {
  struct Holder {
    RecordList<NoteData> notes;
    RecordMap<WPrizeData> prizes;
  };
  auto filled = [] {
    auto holder = std::make_unique<Holder>();
    // Four hundred entries each make the two texts long enough for the document to hold them
    // instead of copying them, as the piece count below requires.
    for (int i = 0; i < 400; ++i) {
      holder->notes.Emplace(20240101 + i, "FigureNote001", std::vector<std::string>{"a long enough argument"});
      WPrizeData prize;
      prize.Init(i, 20240610, 1, i, 40);
      holder->prizes.Set(i, prize);
    }
    return holder;
  };
  struct Case {
    const char* what;
    // Takes the owning pointer by reference, so that a case can destroy the holder altogether.
    std::function<void(std::unique_ptr<Holder>&)> change;
  };
  const std::vector<Case> cases = {
      {"entries appended", [](std::unique_ptr<Holder>& h) {
         h->notes.Emplace(20300101, "n", std::vector<std::string>{});
         h->prizes.Change(3, [](WPrizeData& r) { r.Add(20300610, 3, 5, 6); });
       }},
      {"entries added through the map and a record at its end", [](std::unique_ptr<Holder>& h) {
         h->prizes.Add(3, 20300610, 3, 5, 6);
         h->prizes.Add(399, 20300610, 1, 1, 1);
         h->prizes.Set(1000, WPrizeData());
       }},
      {"the oldest dropped", [](std::unique_ptr<Holder>& h) {
         h->notes.EraseFront(10);
         h->prizes.Set(1000, WPrizeData());
       }},
      {"cleared", [](std::unique_ptr<Holder>& h) {
         h->notes.Clear();
         h->prizes.Clear();
       }},
      {"the holder gone", [](std::unique_ptr<Holder>& h) { h.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<Holder> holder = filled();
    auto write = [&holder](Json::TextOut& out) {
      // One scope covers both histories, so each writes its kept text. The braces are put by hand
      // because the writer is only given the members.
      const Json::TextScope scope;
      out.Put('{');
      Json::TextWriter w(out);
      holder->notes.Write(w, "notes");
      holder->prizes.Write(w, "prizes");
      out.Put('}');
    };
    Json::TextBuffer document;
    {
      Json::TextOut out(document);
      write(out);
    }
    // The same write into a plain string gives a flat copy to compare with, made before the change
    // and independent of the histories.
    std::string before;
    {
      Json::TextOut out(before);
      write(out);
    }
    // The pieces are the text before the notes, the notes, the text between, the prizes and the
    // closing brace. Fewer would mean that a history was copied, and the case would prove nothing.
    ASSERT_EQ(document.PieceCount(), 5u);  // both held
    c.change(holder);
    if (holder) {
      // The histories write their new text, which is their fresh pack.
      std::string after;
      {
        Json::TextOut out(after);
        write(out);
      }
      EXPECT_NE(after, before);
      // The new text must also parse and hold the right number of notes, for example 390 after ten
      // of the 400 are dropped and 0 after clearing.
      EXPECT_EQ(Json::ParseObject(after)->Find("notes")->ArrayPtr()->Size(), holder->notes.size());
    }
    // Checked for every case, the destroyed holder included: the document must keep the held
    // characters alive by itself.
    EXPECT_EQ(document.Flat(), before);
  }
}
