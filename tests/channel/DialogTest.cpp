/*
 * Checks how dialog answers travel from the native side to the game's callback. Showing a dialog
 * creates a named object and makes it the current controller; the answer comes back later as text,
 * sent to that object by name, and is read as a 16-bit index that decides whether the callback
 * gets a code. An answered or replaced dialog is marked for destruction and is gone after the next
 * frame. Most tests use a simulated bridge that records requests, while the desktop tests remove
 * it and press buttons on a real panel.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChannelTestSupport.h"
#include "channel/Dialog/DialogController.h"
#include "channel/Dialog/DialogNative.h"
#include "channel/Dialog/DialogPanel.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"

namespace {

using chnl::DialogController;

class DialogTest : public chnl_test::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    auto bridge = std::make_unique<chnl::SimDialogBridge>();
    // Install takes ownership, and bridge_ stays a plain pointer for reading requests and setting
    // answers. A test that installs another bridge must not use it afterwards.
    bridge_ = bridge.get();
    chnl::DialogNative::Install(std::move(bridge));
    // The host is static and outlives a test, so it is put back both before and after each one.
    DialogController::SetStoreHost("");
  }
  void TearDown() override {
    chnl::DialogNative::Install(nullptr);
    DialogController::SetStoreHost("");
    ChannelTest::TearDown();
  }

  DialogController::OnPopupComplete Recorder() {
    // The callback holds the fixture and appends to the shared codes, so loops over several cases
    // clear that list first.
    return [this](std::int32_t code) { codes.push_back(code); };
  }
  // Alive objects named like a dialog (closing ones are gone after a frame).
  int Count(const char* name) {
    int n = 0;
    // Looks at root objects only: a panel placed under a canvas is not counted.
    for (std::size_t i = 0; i < engine_->RootCount(); ++i) {
      if (engine_->GetRoot(i)->name() == name) ++n;
    }
    return n;
  }

  chnl::SimDialogBridge* bridge_ = nullptr;
  std::vector<std::int32_t> codes;
};

TEST_F(DialogTest, RateAnswersReportOpenTheStoreAndAlwaysClose) {
  const std::string review = "https://apps.apple.com/cn/app/id1234567?action=write-review";
  struct Case {
    const char* index;
    std::vector<std::string> opened;
    std::vector<std::int32_t> codes;
  };
  // "0" and "2" open the page and report 0, "3" reports 0 without a page, and other numbers do
  // neither. Blanks around the number and a plus sign are accepted. 65538 is 65536 + 2: cut down
  // to 16 bits it would pass for "2" and open the store, so it must be refused as out of range.
  const Case cases[] = {
      {"0", {review}, {0}},  {"2", {review}, {0}}, {" +2 ", {review}, {0}}, {"3", {}, {0}},
      {"1", {}, {}},         {"4", {}, {}},        {"-3", {}, {}},         {"", {}, {}},
      {"abc", {}, {}},       {"2x", {}, {}},       {"65538", {}, {}},      {"99999999999999999999", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    NewEngine();
    opener_->opened.clear();
    codes.clear();
    log_.Clear();
    DialogController* dialog = DialogController::ShowPingLun("1234567", Recorder());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogController::currentDialogController.Get(), dialog);
    EXPECT_TRUE(bridge_->shown.empty());  // the rate dialog is not shown by us
    Frames(1);
    // True means that the object and method were found, not that the text made sense: "abc" is
    // delivered too and simply leads to no code.
    EXPECT_TRUE(DialogController::SendToObject(DialogController::kRateObject, "OnRatePopUpCallBack", c.index));
    EXPECT_EQ(opener_->opened, c.opened);
    EXPECT_EQ(codes, c.codes);
    EXPECT_TRUE(log_.Contains(std::string("~~~~~~~~~~~~ccc:") + c.index));
    EXPECT_EQ(log_.Contains("~~~~~~~~~~~~E:0"), !c.codes.empty());
    Frames(1);
    EXPECT_EQ(Count(DialogController::kRateObject), 0);
    EXPECT_EQ(DialogController::currentDialogController.Get(), nullptr);
  }
}

TEST_F(DialogTest, ReviewPageIsOpenedOnlyWhenItIsAnHttpAddress) {
  struct Case {
    const char* host;
    const char* app_id;
    std::vector<std::string> opened;
  };
  // The first host ends in a slash, yet the address has just one before "cn". The other rows must
  // open nothing: a scheme other than http or https, and app ids with a space or a line break in
  // them.
  const Case cases[] = {
      {"http://store.test/", "42", {"http://store.test/cn/app/id42?action=write-review"}},
      {"file:///etc", "42", {}},
      {"https://apps.apple.com", "4 2", {}},
      {"https://apps.apple.com", "42\n[fake] line", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    NewEngine();
    opener_->opened.clear();
    codes.clear();
    DialogController::SetStoreHost(c.host);
    DialogController::ShowPingLun(c.app_id, Recorder());
    ASSERT_TRUE(DialogController::SendToObject(DialogController::kRateObject, "OnRatePopUpCallBack", "0"));
    EXPECT_EQ(opener_->opened, c.opened);
    // The answer is reported whether the page opened or not.
    EXPECT_EQ(codes, std::vector<std::int32_t>{0});
  }
}

TEST_F(DialogTest, DialogAnswersReportOnlyTheRightButton) {
  struct Case {
    const char* index;
    std::vector<std::int32_t> codes;
  };
  for (const Case& c : {Case{"1", {1}}, Case{"0", {}}, Case{"2", {}}, Case{"one", {}}, Case{"", {}}}) {
    SCOPED_TRACE(c.index);
    NewEngine();
    codes.clear();
    bridge_->shown.clear();
    // The bridge sends this text back as the pressed button once the main queue is drained. Here
    // only "1" yields a code; "0" and "2", which count for the rate dialog, do not.
    bridge_->answer = c.index;
    ASSERT_NE(DialogController::ShowDialog("Quit?", "No", "Yes", Recorder()), nullptr);
    EXPECT_EQ(bridge_->shown, (std::vector<chnl::SimDialogBridge::Request>{{"Quit?", "No", "Yes"}}));
    EXPECT_TRUE(codes.empty());  // the native answer comes later
    chnl::MainQueue::Drain();
    EXPECT_EQ(codes, c.codes);
    EXPECT_TRUE(log_.Contains(std::string("buttonIndex=") + c.index));
    Frames(1);
    EXPECT_EQ(Count(DialogController::kDialogObject), 0);
  }
}

TEST_F(DialogTest, ANewDialogReplacesTheOpenOneWhoseCallbackNeverRuns) {
  std::vector<std::int32_t> first;
  // The first dialog gets a list of its own, so a code that reached the wrong callback would show
  // up there.
  DialogController* old = DialogController::ShowDialog("a", "l", "r", [&](std::int32_t c) { first.push_back(c); });
  DialogController* rate = DialogController::ShowPingLun("1", Recorder());
  DialogController* current = DialogController::ShowDialog("b", "l", "r", Recorder());
  EXPECT_EQ(DialogController::currentDialogController.Get(), current);
  // Destruction is only requested at this point. The old pointers can still be used until the next
  // frame runs, which the late answers below rely on.
  EXPECT_TRUE(old->object()->DestroyRequested());
  EXPECT_TRUE(rate->object()->DestroyRequested());
  // Late answers in the same frame: straight at the old one, and by name.
  old->OnDialogPopUpCallBack("1");
  EXPECT_FALSE(DialogController::SendToObject(DialogController::kRateObject, "OnRatePopUpCallBack", "3"));
  // Two objects carry this name now, the replaced dialog and the open one; the answer has to reach
  // the open one.
  EXPECT_TRUE(DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", "1"));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(codes, std::vector<std::int32_t>{1});
  // Answered: a second answer is ignored too.
  EXPECT_FALSE(DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", "1"));
  EXPECT_EQ(codes, std::vector<std::int32_t>{1});
  Frames(1);
  EXPECT_EQ(Count(DialogController::kDialogObject) + Count(DialogController::kRateObject), 0);
}

TEST_F(DialogTest, ACallbackMayOpenTheNextDialog) {
  DialogController* next = nullptr;
  DialogController::ShowDialog("a", "l", "r", [&](std::int32_t) {
    // Runs inside the SendToObject call below, while the first dialog is still handling its own
    // answer.
    next = DialogController::ShowDialog("b", "l", "r", Recorder());
  });
  ASSERT_TRUE(DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", "1"));
  ASSERT_NE(next, nullptr);
  Frames(1);
  EXPECT_EQ(Count(DialogController::kDialogObject), 1);
  // Closing the answered dialog must not clear the current controller, which by now belongs to the
  // newer one; otherwise the second answer would find nobody.
  EXPECT_EQ(DialogController::currentDialogController.Get(), next);
  ASSERT_TRUE(DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", "1"));
  EXPECT_EQ(codes, std::vector<std::int32_t>{1});
}

TEST_F(DialogTest, AnswersWithoutADialogOrMethodAreRefused) {
  EXPECT_FALSE(DialogController::SendToObject(DialogController::kDialogObject, "OnDialogPopUpCallBack", "1"));
  DialogController::ShowDialog("a", "l", "r", Recorder());
  // A dialog is open from here on, so these two refusals come from the unknown method and the
  // unknown object name. Neither may use up the dialog's one answer.
  EXPECT_FALSE(DialogController::SendToObject(DialogController::kDialogObject, "Quit", "1"));
  EXPECT_FALSE(DialogController::SendToObject("Elsewhere", "OnDialogPopUpCallBack", "1"));
  EXPECT_TRUE(codes.empty());
  EXPECT_NE(DialogController::currentDialogController.Get(), nullptr);  // still waiting
}

TEST_F(DialogTest, ReadIndexTakesSixteenBitIntegers) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> value;
  };
  // Both ends of the range are read and one step beyond each gives no value. Blanks are dropped
  // around the number but not inside it, a sign needs digits, and hexadecimal is not understood.
  for (const Case& c : {Case{"0", 0}, Case{"32767", 32767}, Case{"-32768", -32768}, Case{"32768", std::nullopt},
                        Case{"-32769", std::nullopt}, Case{"\t7\n", 7}, Case{"+", std::nullopt},
                        Case{"1 2", std::nullopt}, Case{"0x1", std::nullopt}}) {
    EXPECT_EQ(DialogController::ReadIndex(c.text), c.value) << c.text;
  }
}

// The desktop's dialog: a panel of the UI tree pressed by the player.
TEST_F(DialogTest, DesktopPanelAnswersWithThePressedButton) {
  // With no bridge installed, the dialog falls back to the panel drawn in the UI tree.
  chnl::DialogNative::Install(nullptr);
  engine::ui::Driver driver(*engine_);
  engine::ui::CreateNode("Canvas", nullptr, 720, 1280);
  struct Case {
    const char* button;
    std::vector<std::int32_t> codes;
  };
  // Either button closes the panel and its dialog, but only the right one reports.
  for (const Case& c : {Case{"RightBtn", {1}}, Case{"LeftBtn", {}}}) {
    SCOPED_TRACE(c.button);
    codes.clear();
    DialogController::ShowDialog("保存进度？", "取消", "确定", Recorder());
    driver.Frames(1);
    ASSERT_TRUE(driver.Visible("Canvas/DialogPanel"));
    EXPECT_EQ(driver.TextOf("Canvas/DialogPanel/Box/Message"), "保存进度？");
    EXPECT_EQ(driver.TextOf("Canvas/DialogPanel/Box/LeftBtn"), "取消");
    EXPECT_EQ(driver.TextOf("Canvas/DialogPanel/Box/RightBtn"), "确定");
    ASSERT_TRUE(driver.Click(std::string("Canvas/DialogPanel/Box/") + c.button));
    EXPECT_EQ(codes, c.codes);
    driver.Frames(1);
    EXPECT_EQ(driver.Find("Canvas/DialogPanel"), nullptr);
    EXPECT_EQ(Count(DialogController::kDialogObject), 0);
  }
}

TEST_F(DialogTest, DesktopPanelIsReplacedAndNeedsNoCanvas) {
  chnl::DialogNative::Install(nullptr);
  engine::ui::Driver driver(*engine_);
  std::vector<std::int32_t> first;
  DialogController::ShowDialog("one", "l", "r", [&](std::int32_t c) { first.push_back(c); });
  DialogController::ShowDialog("two", "l", "r", Recorder());
  // Both dialogs were shown before any frame ran; this one removes the replaced panel, so a single
  // one is left to count.
  driver.Frames(1);
  EXPECT_EQ(Count(chnl::PanelDialogBridge::kPanelName), 1);
  // Without a canvas the panel is a root object, so its path starts at its own name and Count can
  // see it.
  EXPECT_EQ(driver.TextOf("DialogPanel/Box/Message"), "two");
  ASSERT_TRUE(driver.Click("DialogPanel/Box/RightBtn"));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(codes, std::vector<std::int32_t>{1});
}

}  // namespace
