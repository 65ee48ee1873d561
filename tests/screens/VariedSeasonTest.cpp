// Two seasons of the shipped world with the player's own answers through every event
// screen: matches watched to the end, left in each way, given up; broadcasters redrawn
// after an advert and an advert refused; shares above and below the default; clubs
// accepted and refused; coaches renewed and let go. Every matchday is settled exactly
// once and nothing is logged at error level.
#include <map>

#include "ScreensWorld.h"
#include "channel/Ads/AdSdk.h"
#include "channel/Base/JsonTool.h"
#include "channel/Base/MainQueue.h"
#include "channel/Chnl/ChnlControl.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/match/FightSession.h"
#include "screens/match/MatchDual.h"
#include "screens/match/MatchFight.h"
#include "screens/match/MatchSetup.h"
#include "screens/match/RelayChose.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/StepData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "config/FormaItem.h"
#include "world/team/TeamData.h"
#include "world/union/CntryData.h"

namespace {

using Get = std::string (*)(std::string_view);
const Get L = &LanguageTool::Get;

// Each Answer method expects its event at the head of the queue with its screen already open, as
// RunDays() leaves them. It counts the event in counts_ and uses the count before it, k, to pick a
// different answer each time. Closing the screen removes the event, so its arguments must be read
// before the button that closes it.
class VariedSeason : public ScreensWorld {
 protected:
  void SetUp() override {
    auto ads = std::make_unique<chnl::SimAdSdk>();
    // AdSdk takes over the service; the raw pointer is kept so that AnswerRelay() can choose how
    // the next advert ends.
    ads_ = ads.get();
    chnl::AdSdk::Install(std::move(ads));
    // Cleared here and in TearDown(), so no queued call passes from one test to another.
    chnl::MainQueue::Clear();
    engine::Object* sdk = engine::Object::Create("SDK");
    facade_ = sdk->AddComponent<chnl::ChnlControl>();
    facade_->Init(chnl::JsonTool::jsonDecode(R"({"ads":{"hdlr":"CsjUnAdsHandler","key":"app","reward":"rew"}})"));
    facade_->Init("ads", [] {});
    driver.Frames(3);
  }
  void TearDown() override {
    chnl::AdSdk::Install(nullptr);
    chnl::MainQueue::Clear();
  }

  // The stage waiting for the player's "MatchDual" and its matchday index.
  StepData* DualStep() {
    // Points into the head event, so it must not be used once that event has left the queue.
    const JsonObject* a = Events().First()->args.get();
    MatchData* m = Root().MatchMgr().GetData(screen::ArgInt(a, "match"));
    return m ? m->Step(screen::ArgInt(a, "step")) : nullptr;
  }

  // The first five matchdays each take another way out of the match screens, and later ones take
  // the default button. Whatever the way, the stage must move on by exactly one matchday.
  void AnswerDual() {
    const int k = counts_["MatchDual"]++;
    StepData* step = DualStep();
    ASSERT_NE(step, nullptr);
    // Taken before any button: from 3 the index must reach 4. Staying at 3 would mean nothing was
    // settled, 5 that it was settled twice.
    const int before = step->Index();
    const JsonObject* a = Events().First()->args.get();
    MatchData* match = Root().MatchMgr().GetData(screen::ArgInt(a, "match"));
    if (k == 0) {
      // The match-day screen's texts.
      auto* dual = Screen<MatchDual>("MatchDual");
      MatchFightData& f = dual->Session()->Match();
      EXPECT_EQ(Text("MatchDual", "Name1Text"), DescribeTool::GetNameDesc(match->FightName(screen::ArgInt(a, "unit1"))));
      EXPECT_EQ(Text("MatchDual", "Atk2Text"), L("AttackDesc") + ":" + std::to_string(f.team2->GetAttack()));
      EXPECT_EQ(Text("MatchDual", "Def1Text"), L("DefendDesc") + ":" + std::to_string(f.team1->GetDefend()));
    }
    switch (k) {
      case 0: {  // watched line by line to the end
        Press("MatchDual", "RightButton");
        ASSERT_TRUE(driver.IsOpen("MatchFight"));
        EXPECT_FALSE(driver.IsOpen("MatchDual"));
        auto* viewer = Screen<MatchFight>("MatchFight");
        FightSession* s = viewer->Session();
        EXPECT_EQ(Text("MatchFight", "Ctrl1Text"), L("ControlRate") + ": 0");
        EXPECT_EQ(Text("MatchFight", "Name2Text"), s->Fight().side2_name);
        // One line per InterTime; a goal line keeps the next one waiting ten times as long.
        driver.Advance(0.25);
        EXPECT_EQ(Text("MatchFight", "TipsText"), L("FightDesc3"));
        // Waits for the settlement, not for the screen to close, because the viewer stays open
        // after the last line until the player leaves.
        ASSERT_TRUE(driver.RunUntil([s] { return s->Settled(); }, 600));
        EXPECT_TRUE(driver.IsOpen("MatchFight"));  // stays on the last line
        EXPECT_EQ(s->Fight().corou_flag, FightCorouNone);
        EXPECT_EQ(Text("MatchFight", "ScoreText"), MatchFight::ScoreDesc(s->Fight()));
        Press("MatchFight", "LeaveButton");
        break;
      }
      case 1:  // left within the first InterTime, before the first line
        Press("MatchDual", "RightButton");
        Press("MatchFight", "LeaveButton");
        EXPECT_FALSE(driver.IsOpen("MatchFight"));
        break;
      case 2: {  // left during the commentary: it closes itself once settled
        Press("MatchDual", "RightButton");
        driver.Advance(1.0);
        Press("MatchFight", "LeaveButton");
        // Leaving mid-commentary only sets the closing flag, so the session can still be read
        // here; the wait after the switch covers the rest.
        EXPECT_EQ(Screen<MatchFight>("MatchFight")->Session()->Fight().corou_flag, FightCorouClose);
        break;
      }
      case 3:  // the viewer closed some other way mid-match
        Press("MatchDual", "RightButton");
        driver.Advance(0.7);
        // Calls Close() directly, so nothing done by the leave button can be what settles the
        // match.
        Screen<MatchFight>("MatchFight")->Close();
        break;
      case 4:  // the match-day screen closed some other way
        // Neither button was pressed, yet the matchday still has to be settled.
        Screen<MatchDual>("MatchDual")->Close();
        break;
      default:
        Press("MatchDual", "LeftButton");
        break;
    }
    // Some of the ways above close the screen only after more frames, so the index is compared
    // once nothing is open.
    ASSERT_TRUE(driver.RunUntil([] { return !FormManager::Instance().CheckOpen(); }, 600));
    EXPECT_EQ(step->Index(), before + 1) << "matchday settled exactly once (case " << k << ")";
  }

  void AnswerRelay() {
    const int k = counts_["RelayChose"]++;
    auto* s = Screen<RelayChose>("RelayChose");
    // Copied, because a watched advert replaces s->money.
    const std::int64_t offered = s->money;
    EXPECT_EQ(Text("RelayChose", "TipsText"),
              DescribeTool::Format(L("RelayChoseTip"), {L(s->relay->name), screen::Money(offered)}));
    if (k == 0) {
      // A watched advert draws another offer from the upper band.
      ads_->outcome = chnl::SimAdOutcome::Panel;
      // Shorter than the 1.5 seconds advanced below, so the countdown has run out when the new
      // offer is read.
      ads_->countdown_seconds = 1.0;
      Press("RelayChose", "LeftButton");
      EXPECT_TRUE(driver.Visible("Canvas/AdCountdown"));
      driver.Advance(1.5);
      const float fee = static_cast<float>(s->fee);
      // The new offer lies between the middle of the relay's ratio range and its top, times the
      // fee. With ratios 0.8 and 1.2 and a fee of 1000 that is 1000 to 1200; the 1 on either side
      // allows for rounding to whole money.
      EXPECT_GE(s->money, static_cast<std::int64_t>((s->relay->dw_ratio + s->relay->up_ratio) * fee * 0.5f) - 1);
      EXPECT_LE(s->money, static_cast<std::int64_t>(s->relay->up_ratio * fee) + 1);
      redrawn_ = s->money;
    } else if (k == 1) {
      // A skipped advert changes nothing.
      ads_->outcome = chnl::SimAdOutcome::Skip;
      Press("RelayChose", "LeftButton");
      driver.Advance(0.5);
      EXPECT_EQ(s->money, offered);
    }
    const int id = screen::ArgInt(Events().First()->args.get(), "match");
    // Whichever offer stands last, redrawn or not, is the one the match must carry after signing.
    const std::int64_t signed_money = s->money;
    Press("RelayChose", "RightButton");
    EXPECT_EQ(Root().MatchMgr().GetData(id)->Money(), signed_money);
  }

  void AnswerSetup() {
    const int k = counts_["MatchSetup"]++;
    auto* s = Screen<MatchSetup>("MatchSetup");
    MatchData* match = Root().MatchMgr().GetData(screen::ArgInt(Events().First()->args.get(), "id"));
    const int def = match->Conf()->union_div;
    // The first share is 15 above the default, the second 15 below, both kept within 0 to 100: a
    // default of 90 gives 100, then 75. Later setups keep the share the screen proposes.
    const int share = k == 0 ? std::min(100, def + 15) : k == 1 ? std::max(0, def - 15) : s->divide;
    s->DivideSlider->SetValue(static_cast<float>(share));
    EXPECT_EQ(Text("MatchSetup", "DivideText"),
              L("DivideDesc") + ":" + screen::Money(MatchSetup::Part(match->Money(), share)));
    Press("MatchSetup", "ComfirmButton");
    EXPECT_EQ(match->Undiv(), share);
  }

  void AnswerClub() {
    const int k = counts_["ClubCreate"]++;
    const int id = screen::ArgInt(Events().First()->args.get(), "id");
    // Find() gives a pointer to the owning entry, or null when the id is not pending, hence the
    // test before get().
    ClubData* club = Root().ClubMgr().Pends().Find(id) ? Root().ClubMgr().Pends().Find(id)->get() : nullptr;
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(Text("ClubCreate", "PlayerText"), L("StdPlayer") + ":" + std::to_string(club->StdPlayer()));
    // The first club is accepted and the later ones refused. Either answer takes the club out of
    // Pends(), so club is not used after this press.
    Press("ClubCreate", k == 0 ? "RightButton" : "LeftButton");
    EXPECT_EQ(Root().ClubMgr().GetData(id) != nullptr, k == 0);
    EXPECT_EQ(Root().ClubMgr().Pends().Find(id), nullptr);
  }

  void AnswerCoach() {
    const int k = counts_["CoachRenew"]++;
    CoachData* c = Root().CoachMgr().GetData(screen::ArgInt(Events().First()->args.get(), "id"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Text("CoachRenew", "AbilityText"),
              L("AbilityDesc") + ":" + std::to_string(c->CA()) + "/" + std::to_string(c->PA()));
    // A renewal that goes through closes the screen and starts the contract year again at day 0.
    // If the screen is still open, the renewal was refused, and the coach is let go below like all
    // later ones.
    if (k == 0) {
      Press("CoachRenew", "RightButton");
      if (!driver.IsOpen("CoachRenew")) {
        EXPECT_EQ(c->TeachData().Days(), 0);
        return;
      }
    }
    Press("CoachRenew", "LeftButton");
    EXPECT_EQ(c->TeachData().Main(), 0);
  }

  // The first event of each kind takes the button that leads on to another screen. That screen
  // must be closed here too, or RunDays() would report the event's screen as left open.
  void AnswerNotice(const std::string& name) {
    const int k = counts_[name]++;
    if (k == 0 && (name == "MatchStart" || name == "MatchOver")) {
      MatchData* m = Root().MatchMgr().GetData(screen::ArgInt(Events().First()->args.get(), "id"));
      EXPECT_EQ(Text(name, "JoinText"), L("JoinTeam") + ":" + std::to_string(m->Joins().Count()));
      Press(name, "RightButton");  // on to the competition screen
      EXPECT_TRUE(driver.IsOpen("MatchControl"));
      EXPECT_EQ(Text("MatchControl", "TitleText"), L(m->Name()));
      Press("MatchControl", "OnCloseClick");
      return;
    }
    if (k == 0 && name == "AwardGive") {
      Press(name, "RightButton");  // on to the award's history
      EXPECT_TRUE(driver.IsOpen("AwardControl"));
      Press("AwardControl", "OnCloseClick");
      return;
    }
    if (k == 0 && name == "FigureOccur") {
      const int kind = screen::ArgInt(Events().First()->args.get(), "kind");
      Press(name, "RightButton");  // on to the person's profile
      // Kind 1 is a player, 2 a coach, and anything else is looked for on the judge's screen.
      const char* profile = kind == 1 ? "PlayerControl" : kind == 2 ? "CoachControl" : "JudgeControl";
      EXPECT_TRUE(driver.IsOpen(profile));
      Press(profile, "OnCloseClick");
      return;
    }
    Press(name, "LeftButton");
  }

  std::map<std::string, int> counts_;
  chnl::SimAdSdk* ads_ = nullptr;
  chnl::ChnlControl* facade_ = nullptr;
  // Stays at -1 unless an advert was watched, so the check at the end of the test proves that
  // branch ran.
  std::int64_t redrawn_ = -1;
};

TEST_F(VariedSeason, EveryEventAnsweredThroughItsScreenSettlesEverythingOnTime) {
  // Created before the game, so that loading and creating it are covered by the log checks as
  // well.
  engine::LogCapture log;
  NewGame(3);
  // Two coaches of the player's national teams whose contract years end in a few days.
  CntryData* master = Root().Master();
  std::vector<int> kinds;
  for (const auto& [kind, row] : ConfManager::Instance().TeamKind1s) {
    if (row.main == 2 && kinds.size() < 2) kinds.push_back(kind);
  }
  ASSERT_EQ(kinds.size(), 2u);
  int hired = 0;
  for (const auto& [id, coach] : Root().CoachMgr().Datas()) {
    if (hired == 2) break;
    // Only coaches who are free and hold no post are hired, so no existing contract is
    // overwritten.
    if (coach->TeachData().Main() != 0 || coach->StateEnum() != CoachStateFree) continue;
    coach->DealTeach(master, kinds[static_cast<std::size_t>(hired)], 1000);
    // Leaves 5 days of the contract year for the first coach and 25 for the second: with a year of
    // 365 days they start at 360 and 340. The two renewals thus come up on different days, early
    // in the run.
    coach->TeachData().Days(ConfManager::Instance().GetConstInt("OneYearDays") - 5 - 20 * hired);
    ++hired;
  }
  ASSERT_EQ(hired, 2);
  const int year = Root().TimeMgr()->CurrentYear();
  // The 800 days are only an upper limit, a little above two years. RunDays() also returns true
  // when the days run out, so the counts below are what show that enough was played.
  ASSERT_TRUE(RunDays(
      800,
      [&](const std::string& name) {
        if (name == "MatchDual") {
          AnswerDual();
        } else if (name == "RelayChose") {
          AnswerRelay();
        } else if (name == "MatchSetup") {
          AnswerSetup();
        } else if (name == "ClubCreate") {
          AnswerClub();
        } else if (name == "CoachRenew") {
          AnswerCoach();
        } else {
          AnswerNotice(name);
        }
      },
      [&] { return Root().TimeMgr()->CurrentYear() >= year + 2; }));
  // Six matchdays are the five special cases of AnswerDual() and at least one default. The minimum
  // of two for the others likewise covers their first and second answers.
  EXPECT_GE(counts_["MatchDual"], 6);
  EXPECT_GE(counts_["RelayChose"], 2);
  EXPECT_GE(counts_["MatchSetup"], 2);
  EXPECT_GE(counts_["ClubCreate"], 2);
  EXPECT_GE(counts_["CoachRenew"], 2);
  EXPECT_GE(redrawn_, 0);
  // The message is built only when the check fails, so front() is never reached with an empty
  // list.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
  // These two messages are looked for by their text, apart from the count of errors.
  EXPECT_FALSE(log.Contains("unanswered matchday"));
  EXPECT_FALSE(log.Contains("has nothing to settle"));
}

}  // namespace
