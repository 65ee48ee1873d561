/*
 * Tests an association screen with four operations, one per row: operation 1 raises EnvIndex, and
 * 2 to 4 raise StdPlayer, StdCoach and StdJudge. Operation numbers start at 1 and rows at 0, hence
 * the op - 1 in the lookups. Pressing a row's Oprt button charges the association and raises the
 * value, and the tests compare the shown cost with what was really taken. Refused presses must
 * leave the packed game unchanged.
 */
#include <string>
#include <vector>

#include "AssocScene.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "world/season/ops/UnionOprt.h"

namespace {

using namespace assoc_test;
using engine::Object;

class Cntry1Test : public AssocScene {
 protected:
  void SetUp() override {
    root = &Game();
    master = root->Master();
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(driver.Open("Cntry1Control", assoc::DataParam(master->ID())));
  }
  // The rows are looked up afresh on every call, so a redraw between two calls does no harm; at()
  // throws when the row is missing.
  Object* Row(int i) { return Rows(Node("Cntry1Control", "ItemPanel")).at(static_cast<std::size_t>(i)); }
  engine::ui::Button* Oprt(int i) { return Descendant(Row(i), "Oprt")->GetComponent<engine::ui::Button>(); }
  ChiefData* root = nullptr;
  CntryData* master = nullptr;
};

// Any operation other than 1 to 3 falls through to StdJudge.
int Standard(const CntryData& c, int op) {
  return op == 1 ? c.EnvIndex() : op == 2 ? c.StdPlayer() : op == 3 ? c.StdCoach() : c.StdJudge();
}

TEST_F(Cntry1Test, EveryOperationClimbsToItsCeilingPayingWhatItShows) {
  // Plenty for the whole climb, so that a button is greyed by its ceiling and not by lack of
  // means. The sum stays below the 64-bit limit of about 9.2e18.
  master->AddMoney(4'000'000'000'000'000'000LL);
  master->AddPower(2'000'000'000);
  ASSERT_EQ(Rows(Node("Cntry1Control", "ItemPanel")).size(), 4u);
  for (int op = 1; op <= 4; ++op) {
    SCOPED_TRACE(op);
    int steps = 0;
    bool saw_free_last = false;
    while (Oprt(op - 1)->interactable) {
      // Keeps a climb without an end from hanging the test: at most 199 presses per operation.
      ASSERT_LT(++steps, 200);
      const std::string shown_money = Text(Row(op - 1), "Money");
      const std::string shown_power = Text(Row(op - 1), "Power");
      const std::int64_t money = master->Money();
      const int power = master->Power();
      const int before = Standard(*master, op);
      if (op > 1) {
        // The cost query of the step, as the operation charges it.
        std::int64_t qm = 0;
        int qp = 0;
        UnionOprt::FigureUpCost(op - 1, before + 1, qm, qp);
        EXPECT_EQ(shown_money, screen::Money(qm));
        // The step from 99 to 100 is free, so both amounts read "0"; the flag keeps this for the
        // check after the loop.
        if (before == 99) saw_free_last = shown_money == "0" && shown_power == "0";
      }
      ASSERT_TRUE(Press(Descendant(Row(op - 1), "Oprt")));
      ASSERT_GT(Standard(*master, op), before) << "a step that was offered was refused";
      EXPECT_EQ(shown_power, screen::Money(power - master->Power()));
      if (op == 1) {
        // The environment costs power but no money, so its money text is empty rather than "0".
        EXPECT_EQ(shown_money, "");
        EXPECT_EQ(money, master->Money());
      } else {
        EXPECT_EQ(shown_money, screen::Money(money - master->Money()));
      }
      EXPECT_EQ(Text(Row(op - 1), "Ability"), LanguageTool::Get("CurrentDesc") + ":" + std::to_string(Standard(*master, op)));
    }
    EXPECT_GT(steps, 0);
    if (op > 1) {
      EXPECT_EQ(Standard(*master, op), 100);
      EXPECT_TRUE(saw_free_last);
      EXPECT_EQ(Text(Row(op - 1), "Money"), "0");
    } else {
      EXPECT_FALSE(Descendant(Row(0), "Image1")->ActiveSelf());
      EXPECT_EQ(Text(Row(0), "Money"), "");
    }
    EXPECT_EQ(Text(Row(op - 1), "Power"), "0");
    EXPECT_EQ(Text(Row(op - 1), "Oprt"), LanguageTool::Get("AlreadyFull"));
  }
}

TEST_F(Cntry1Test, RefusedStepsToastTheirCodeAndChangeNothing) {
  struct Case {
    int op;
    std::int64_t money;  // the association's money and power for the attempt
    int power;
    int code;
  };
  // Each code once: no money for a standard, no power for the environment, and a
  // full standard pressed anyway.
  for (const Case& c : {Case{2, 0, 1'000'000, 3}, Case{1, 1'000'000, 0, 4}, Case{3, 0, 0, 5}}) {
    SCOPED_TRACE(c.code);
    master->AddMoney(c.money - master->Money());
    master->AddPower(c.power - master->Power());
    if (c.code == 5) {
      // Raised to 100 directly and opened again, so that the row is drawn as full. Money and power
      // are both 0 here, yet code 5 is expected, not 3 or 4.
      UnionOprt::UpdCoach(*master, 100);
      ASSERT_TRUE(driver.Open("Cntry1Control", assoc::DataParam(master->ID())));
    }
    const std::string before = Packed(*root);
    if (c.code == 5) {
      EXPECT_FALSE(Oprt(c.op - 1)->interactable);
      // A greyed button refuses a normal press, so the click is forced to get the refusal and its
      // toast.
      ASSERT_TRUE(driver.ForceClick(Path(Descendant(Row(c.op - 1), "Oprt"))));
    } else {
      ASSERT_TRUE(Press(Descendant(Row(c.op - 1), "Oprt")));
    }
    EXPECT_EQ(Toasts().back(), DescribeTool::GetErrorDesc(c.code));
    EXPECT_EQ(Packed(*root), before);
  }
}

}  // namespace
