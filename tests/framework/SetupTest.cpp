/*
 * Checks two families of settings against an in-memory preference store: the Setup types, which
 * keep a loaded value and write it back on a set or a Save, and the Cheat types, which go to the
 * store on each read. The tests also write to the store directly, behind the settings' backs, to
 * show which family notices.
 */
#include "framework/SetupData.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "framework/CheatData.h"

namespace {

class Settings : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, since s no longer holds the store afterwards. A new
  // store for each test starts save_count at zero.
  void SetUp() override {
    auto s = std::make_unique<engine::MemoryPrefStore>();
    store_ = s.get();
    engine::Prefs::Install(std::move(s));
  }
  engine::MemoryPrefStore* store_ = nullptr;
};

TEST_F(Settings, ScalarsLoadOnceAndSaveOnEverySet) {
  SetupInt fresh("Int", 5);
  EXPECT_EQ(fresh.Value(), 5);
  EXPECT_FALSE(fresh.Has());
  EXPECT_EQ(store_->save_count(), 0);

  // A bool is stored as an int and only the positive samples read as true. The default is the
  // opposite of the wanted value, so falling back to it would fail.
  struct Case {
    int stored;
    bool want;
  } cases[] = {{7, true}, {1, true}, {0, false}, {-1, false}};
  for (auto& c : cases) {
    store_->SetInt("Bool", c.stored);
    SetupBool b("Bool", !c.want);
    EXPECT_EQ(b.Value(), c.want) << c.stored;
  }
  SetupBool flag("Bool", false);
  flag.Value(true);
  EXPECT_EQ(store_->GetInt("Bool"), 1);
  EXPECT_EQ(store_->save_count(), 1);
  flag.Value(true);  // unchanged, still written and flushed
  EXPECT_EQ(store_->save_count(), 2);

  // Loaded once: later changes of the store are not seen.
  store_->SetInt("Bool", 0);
  EXPECT_TRUE(flag.Value());

  // Longs are stored as text. Text that is no number, such as "12x", gives 0 and not the default
  // 9.
  store_->SetString("Long", "12x");
  EXPECT_EQ(SetupLong("Long", 9).Value(), 0);
  store_->SetString("Long", "1234567890123456789");
  EXPECT_EQ(SetupLong("Long", 9).Value(), 1234567890123456789);
  SetupLong l("Long", 0);
  l.Value(-5);
  EXPECT_EQ(store_->GetString("Long"), "-5");

  SetupFloat f("Float", 1.5f);
  f.Value(0.25f);
  EXPECT_EQ(store_->GetFloat("Float"), 0.25f);
  SetupString s("Str", "d");
  EXPECT_EQ(s.Value(), "d");
  s.Value("\xE4\xB8\xAD");
  EXPECT_EQ(SetupString("Str", "").Value(), "\xE4\xB8\xAD");
}

TEST_F(Settings, SetsAndMaps) {
  SetupSet set("Set");
  set.Value().Insert(3);
  set.Value().Insert(1);
  EXPECT_FALSE(set.Has());  // nothing stored until Save
  set.Save();
  EXPECT_EQ(store_->GetString("Set"), "[3, 1]");

  // "6" is read as 6, "x" and 2.5 are dropped, and the second 5 adds nothing, which leaves 5 and
  // 6.
  store_->SetString("Set", R"([5, "6", "x", 2.5, 5])");
  set.Load();
  EXPECT_EQ(set.Value().items(), (std::vector<int>{5, 6}));

  {
    engine::LogCapture log;
    // Valid JSON of another kind empties the set without logging, whereas broken JSON also logs
    // errors.
    store_->SetString("Set", R"({"a":1})");
    set.Load();
    EXPECT_TRUE(set.Value().Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    store_->SetString("Set", "[1, ");
    // Without this element the set would already be empty, and the check could not show that a
    // failed load clears it.
    set.Value().Insert(9);
    set.Load();
    EXPECT_TRUE(set.Value().Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  }

  SetupDict dict("Dict");
  dict.Value().Set(1, 2);
  dict.Save();
  EXPECT_EQ(store_->GetString("Dict"), R"({"1":"2"})");
  // Values are written as strings but a plain number is read too; an entry whose key or value is
  // not a number is skipped.
  store_->SetString("Dict", R"({"1":"2", "3":"x", "y":"4", "5":6})");
  dict.Load();
  EXPECT_EQ(dict.Value(), (OrderedMap<int, int>{{1, 2}, {5, 6}}));
}

TEST_F(Settings, PassThroughSeesTheStoreAtOnce) {
  CheatInt i("Int");
  EXPECT_EQ(i.Value(), 0);
  store_->SetInt("Int", 4);
  EXPECT_EQ(i.Value(), 4);
  i.Value(6);
  EXPECT_EQ(store_->GetInt("Int"), 6);
  // Only the set made through i counts; the direct SetInt on the store does not flush.
  EXPECT_EQ(store_->save_count(), 1);

  CheatSet set("Set");
  OrderedSet<int> a = set.Value();
  a.Insert(1);
  EXPECT_TRUE(set.Value().Empty());  // each read is a new set
  set.Value(a);
  EXPECT_EQ(set.Value().items(), (std::vector<int>{1}));

  CheatDict dict("Dict");
  dict.Value(OrderedMap<int, int>{{2, 3}});
  EXPECT_EQ(dict.Value().Get(2), 3);
  CheatLong l("Long");
  l.Value(1234567890123456789);
  EXPECT_EQ(l.Value(), 1234567890123456789);
  CheatBool b("Bool");
  b.Value(true);
  EXPECT_TRUE(b.Value());
  CheatString s("Str");
  s.Value("t");
  EXPECT_EQ(s.Value(), "t");
  CheatFloat f("Float");
  f.Value(2.5f);
  EXPECT_EQ(f.Value(), 2.5f);
}

}  // namespace
