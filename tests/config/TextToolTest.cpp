/*
 * Checks the text lookups by language and the formatting of names, errors, news and amounts built
 * on them. The tools read process-wide state: the shared ConfManager tables, LanguageTool::kind
 * and the installed preferences. The fixture therefore swaps in a small set of texts and unit
 * words before each test and restores the tables afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Prefs.h"

namespace {

class TextToolTest : public ::testing::Test {
 protected:
  // The real tables are copied before they are cleared, so TearDown can restore them whatever a
  // test adds.
  void SetUp() override {
    auto& conf = ConfManager::Instance();
    saved_lang_ = conf.LangInfos;
    saved_ascii_ = conf.AcsiiInfos;
    conf.LangInfos.Clear();
    conf.AcsiiInfos.Clear();
    Lang("Wan", "万", "萬");
    Lang("Yi", "亿", "億");
    Lang("Zhao", "兆", "兆");
    Lang("Empty", "", "空");
    Lang("Li", "李", "李");
    Lang("Ming", "明", "明");
    Lang("ErrorDesc4", "体力不足", "體力不足");
    Lang("ErrorDesc6", "未选择对手", "未選擇對手");
    // Doubled braces stand for literal ones, so {{{2}}} is the third argument between a pair of
    // braces.
    Lang("News", "{0}击败{1}{{{2}}}", "");
    Lang("Lead", "{0}x", "");
    Lang("Bad", "{9} and {1 and }{", "");
    AcsiiInfo units;
    units.ascii = 10000;
    units.units.Set(1, "Wan");
    units.units.Set(2, "Yi");
    units.units.Set(3, "Zhao");
    conf.AcsiiInfos.Set(10000, units);
    // This base has a single unit word on purpose: 1500 can be written as 1.5K, but 1500000
    // reaches the second power, finds no word and stays a plain number.
    AcsiiInfo short_units;
    short_units.ascii = 1000;
    short_units.units.Set(1, "K");
    conf.AcsiiInfos.Set(1000, short_units);
    LanguageTool::kind = 1;
  }
  void TearDown() override {
    auto& conf = ConfManager::Instance();
    conf.LangInfos = saved_lang_;
    conf.AcsiiInfos = saved_ascii_;
    LanguageTool::kind = 1;
  }
  // Writes straight into the shared table and replaces a row with the same key, so a test may also
  // call it midway to change a text.
  static void Lang(const std::string& key, const std::string& s, const std::string& t) {
    LangInfo row;
    row.key = key;
    row.schinese = s;
    row.tchinese = t;
    ConfManager::Instance().LangInfos.Set(key, row);
  }

  OrderedMap<std::string, LangInfo> saved_lang_;
  OrderedMap<int, AcsiiInfo> saved_ascii_;
};

TEST_F(TextToolTest, GetByLanguageKind) {
  EXPECT_EQ(LanguageTool::Get("Wan"), "万");
  EXPECT_EQ(LanguageTool::Get("Unknown"), "Unknown");
  EXPECT_EQ(LanguageTool::Get("Empty"), "");  // an empty text is not replaced by the key
  LanguageTool::kind = 2;
  EXPECT_EQ(LanguageTool::Get("Wan"), "萬");
  EXPECT_EQ(LanguageTool::Get("Empty"), "空");
  LanguageTool::kind = 3;
  // No text belongs to kind 3, so the key itself is returned, as for an unknown key.
  EXPECT_EQ(LanguageTool::Get("Wan"), "Wan");
}

TEST_F(TextToolTest, InitAndSetUseTheLanguagePreference) {
  auto store = std::make_unique<engine::MemoryPrefStore>();
  // The store is about to be handed over; this pointer lets the test look into it while it stays
  // installed.
  auto* prefs = store.get();
  engine::Prefs::Install(std::move(store));
  LanguageTool::Init();
  EXPECT_EQ(LanguageTool::kind, 1);
  LanguageTool::Set(2);
  EXPECT_EQ(prefs->GetInt("Language"), 2);
  EXPECT_EQ(prefs->save_count(), 1);
  // Put back to 1 so that the 2 expected below can only have come from the stored preference.
  LanguageTool::kind = 1;
  LanguageTool::Init();
  EXPECT_EQ(LanguageTool::kind, 2);
  // A fresh store keeps the saved language 2 from reaching later tests.
  engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
}

TEST_F(TextToolTest, NamesErrorsAndNews) {
  EXPECT_EQ(DescribeTool::GetNameDesc("Li&Ming"), "李明");
  EXPECT_EQ(DescribeTool::GetNameDesc("Li&"), "李");  // the empty key has no row: empty text
  Lang("", "?", "?");
  EXPECT_EQ(DescribeTool::GetNameDesc("Li&"), "李?");
  // Two separators make three empty parts, and each one now finds the "?" row.
  EXPECT_EQ(DescribeTool::GetNameDesc("&&"), "???");
  EXPECT_EQ(DescribeTool::GetErrorDesc(4), "体力不足");
  EXPECT_EQ(DescribeTool::GetErrorDesc(ErrorType::NoOpponent), "未选择对手");
  // There is no row for 5, so the text shown is the key that was looked up.
  EXPECT_EQ(DescribeTool::GetErrorDesc(5), "ErrorDesc5");

  // Arguments are translated before they are inserted: Li&Ming is joined as a name and Wan becomes
  // its text, while "3 : 1" has no row and stays as it is.
  EXPECT_EQ(DescribeTool::GetInfoDesc("News", {"Li&Ming", "Wan", "3 : 1"}), "李明击败万{3 : 1}");
  EXPECT_EQ(DescribeTool::GetInfoDesc("Lead", {}), "x");
  EXPECT_EQ(DescribeTool::GetInfoDesc("News", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "a击败b{c}");
  // A malformed format never throws; the bad parts stay as written.
  EXPECT_EQ(DescribeTool::GetInfoDesc("Bad", {"a", "b"}), "{9} and {1 and }{");
  // Width 4 pads on the left and -3 on the right; the number format N2 has no effect on a text
  // argument.
  EXPECT_EQ(DescribeTool::Format("[{0,4}|{1,-3}|{0:N2}]", {"ab", "c"}), "[  ab|c  |ab]");
  EXPECT_EQ(DescribeTool::Format("}{", {}), "}{");
}

TEST_F(TextToolTest, AmountsUseTheUnitWordsOfTheBase) {
  struct Case {
    std::int64_t value;
    int ascii;
    int point;
    // Empty means that no text at all is produced, which is different from an empty string.
    std::optional<std::string> text;
  };
  // The largest power of the base not above the amount picks the word, and the decimals are cut,
  // not rounded: 12345 / 10000 = 1.2345 gives 1.23, and 19999 with no decimals gives 1. Trailing
  // zeros are dropped, so 50000 reads 5 and not 5.00.
  const std::vector<Case> cases = {
      {0, 10000, 2, "0"},
      {9999, 10000, 2, "9999"},
      {12345, 10000, 2, "1.23万"},
      {50000, 10000, 2, "5万"},
      {120000, 10000, 2, "12万"},
      {19999, 10000, 0, "1万"},
      {123456789, 10000, 2, "1.23亿"},
      {100000000, 10000, 2, "1亿"},
      {1000000000000LL, 10000, 2, "1兆"},
      {-25000, 10000, 2, "-2.5万"},
      // The power is taken in single precision: 10000^4 becomes 10000000272564224.
      {10000000000000000LL, 10000, 2, "10000兆"},
      {10000000272564224LL, 10000, 2, std::nullopt},  // at the fourth power: no text
      {std::numeric_limits<std::int64_t>::min(), 10000, 2, std::nullopt},
      {1500, 1000, 2, "1.5K"},
      {1500000, 1000, 2, "1500000"},  // the base has no second unit word
      {777777, 77, 2, "777777"},      // no row for the base
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescribeTool::AddUnitDesc(c.value, c.ascii, c.point), c.text) << c.value << " base " << c.ascii;
  }
}

}  // namespace
