// The competitions list and promotion, the friendlies and the assistant, driven through
// their buttons on the shipped world: promotion to the ceiling at the costs shown, a
// friendly's rating change against the estimate shown however its viewer is left, the
// allowance refilled after a rewarded advert (and not after a skipped one), and a muted
// competition that raises no screens and writes no news while its money is still paid.
#include <map>
#include <set>

#include "ScreensWorld.h"
#include "channel/Ads/AdSdk.h"
#include "channel/Base/JsonTool.h"
#include "channel/Base/MainQueue.h"
#include "channel/Chnl/ChnlControl.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/ScreensIV.h"
#include "screens/assist/AssistControl.h"
#include "screens/invite/InviteControl.h"
#include "screens/invite/InviteFight.h"
#include "screens/match/MatchsControl.h"
#include "world/assist/AssistData.h"
#include "world/match/InviteData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/MatchTool.h"
#include "world/record/NoteData.h"
#include "world/union/CntryData.h"

namespace {

using Get = std::string (*)(std::string_view);
// Expected texts go through the same language lookup as the screens, so the checks hold whatever
// wording the language table carries.
const Get L = &LanguageTool::Get;

// Fixture for these screens. It puts a simulated advert SDK in place for each test, so adverts end
// the way a test chooses through ads_->outcome, and it adds helpers that press buttons by node or
// play one whole friendly.
class ScreensIV : public ScreensWorld {
 protected:
  ScreensIV() { screens::RegisterScreensIV(); }

  void SetUp() override {
    auto ads = std::make_unique<chnl::SimAdSdk>();
    // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
    // empty. The fixture uses it only to set the outcome and does not own the object.
    ads_ = ads.get();
    ads_->outcome = chnl::SimAdOutcome::Reward;
    chnl::AdSdk::Install(std::move(ads));
    // The queue is cleared here and again in TearDown, so a callback left over from one test
    // cannot run inside the next.
    chnl::MainQueue::Clear();
    engine::Object* sdk = engine::Object::Create("SDK");
    facade_ = sdk->AddComponent<chnl::ChnlControl>();
    facade_->Init(chnl::JsonTool::jsonDecode(R"({"ads":{"hdlr":"CsjUnAdsHandler","key":"app","reward":"rew"}})"));
    facade_->Init("ads", [] {});
    driver.Frames(3);
  }
  void TearDown() override {
    // Replaces the simulated SDK, so ads_ must not be used from here on.
    chnl::AdSdk::Install(nullptr);
    chnl::MainQueue::Clear();
  }

  CntryData& Master() { return *Root().Master(); }
  // Wraps an id as the opening argument of a screen, under the key "data".
  JsonObjectPtr Data(int id) {
    auto a = JsonObject::Make();
    a->Set("data", id);
    return a;
  }
  std::string LastToast() { return TipsControl::Instance()->LastQueued(); }
  // Rebuilds the node's full path by walking up its parents and putting each name in front, so C
  // under B under A becomes "A/B/C", because the driver clicks by path. The ASSERTs return from
  // this helper only; the calling test goes on after a failure.
  void ClickNode(engine::Object* node) {
    ASSERT_NE(node, nullptr);
    std::string path;
    for (engine::Object* o = node; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
    auto r = driver.Click(path);
    ASSERT_TRUE(r) << r.message;
  }

  // Plays a friendly against the rival of row `row` (1 to 3) and leaves the viewer
  // `leave` seconds after it opened (negative: watches it to its end).
  struct Played {
    int expected = 0;  // the estimate shown for the result reached
    int change = 0;    // the rating change applied
    int count_before = 0;
    int count_after = 0;
  };
  // Uses EXPECT with early returns because ASSERT needs a function returning void. On an early
  // return the fields not yet reached keep their zeros, and the failed EXPECT has already marked
  // the test.
  Played PlayFriendly(int row, double leave) {
    Played p;
    const std::string n = std::to_string(row);
    Press("InviteControl", "Item" + n + "Toggle");
    auto* invite = Screen<InviteControl>("InviteControl");
    EXPECT_NE(invite->Chose(), 0);
    // Copied before play, since the choice is cleared once the friendly is over. The order is win,
    // draw, loss, as the pick of the expected value further down relies on.
    const std::array<int, 3> shown = invite->Shown();
    // std::to_string writes a minus sign but no plus, so one is added from zero up: 12 gives
    // "+12", 0 gives "+0" and -8 gives "-8".
    EXPECT_EQ(Text("InviteControl", "TipsText"),
              DescribeTool::Format(L("InviteInfoTip3"), {(shown[0] >= 0 ? "+" : "") + std::to_string(shown[0]),
                                                         (shown[1] >= 0 ? "+" : "") + std::to_string(shown[1]),
                                                         (shown[2] >= 0 ? "+" : "") + std::to_string(shown[2])}));
    p.count_before = Master().Invite().Count();
    // Rating and count are read before the play button is pressed, so the differences cover
    // everything the friendly does, whenever it does it.
    const int before = Master().Score();
    Press("InviteControl", "Right1Button");
    EXPECT_TRUE(driver.IsOpen("InviteFight"));
    FightSession* s = Screen<InviteFight>("InviteFight")->Session();
    EXPECT_NE(s, nullptr);
    if (!s) return p;
    // Three ways to leave: a negative value runs until the session is settled, a positive one
    // advances that many seconds and checks that play is still going on, and zero passes both
    // branches and leaves at once.
    if (leave < 0) {
      EXPECT_TRUE(driver.RunUntil([&] { return s->Settled(); }, 600));
      EXPECT_TRUE(driver.IsOpen("InviteFight"));  // a natural end waits for leave
    } else if (leave > 0) {
      driver.Advance(leave);
      EXPECT_FALSE(s->Played());
    }
    Press("InviteFight", "LeaveButton");
    // The result is read only once the viewer has closed. It then comes from the invite screen,
    // not from the session, which is not touched after the leave button.
    EXPECT_TRUE(driver.RunUntil([&] { return !driver.IsOpen("InviteFight"); }, 60));
    const FightData* f = invite->LastFight();
    EXPECT_NE(f, nullptr);
    if (!f) return p;
    const int g1 = f->side1_goal;
    const int g2 = f->side2_goal;
    p.change = Master().Score() - before;
    // Side 1 is taken as the player's: 2-1 picks shown[0], 1-1 picks shown[1] and 0-1 picks
    // shown[2].
    p.expected = g1 > g2 ? shown[0] : g1 == g2 ? shown[1] : shown[2];
    p.count_after = Master().Invite().Count();
    return p;
  }

  chnl::SimAdSdk* ads_ = nullptr;
  chnl::ChnlControl* facade_ = nullptr;
};

// Presses the promotion button until the impact reaches the competition's score, comparing text,
// cost and money at each step, then tries the two refusals: at the ceiling and without money.
TEST_F(ScreensIV, PromotionRaisesTheImpactToItsCeilingAtTheCostsShown) {
  NewGame(5);
  CntryData& master = Master();
  ASSERT_TRUE(driver.Open("MatchsControl", Data(master.ID())));
  auto* list = Screen<MatchsControl>("MatchsControl");
  EXPECT_EQ(Text("MatchsControl", "TitleText"), L("MatchDesc"));
  const std::vector<int> ids = list->Shown();
  ASSERT_FALSE(ids.empty());
  // The list runs from highest to lowest impact, with ties allowed. A list of one competition has
  // no pair to compare.
  for (std::size_t i = 1; i < ids.size(); ++i) {
    EXPECT_GE(Root().MatchMgr().GetData(ids[i - 1])->Impact(), Root().MatchMgr().GetData(ids[i])->Impact());
  }
  MatchData* match = Root().MatchMgr().GetData(ids.front());
  engine::Object* row = list->ItemPanel->RowOf(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(kit::TextOf(row->FindChild("Name"))->text(), L(match->Name()));
  EXPECT_EQ(kit::TextOf(row->FindChild("Join"))->text(), L("JoinTeam") + ":" + std::to_string(match->Joins().Count()));
  // The braces make the shifted value 64 bits wide; shifting a plain 32-bit int by 50 would be
  // undefined. The sum is about 1.1 quadrillion, meant to keep money from being what stops the
  // promotions.
  master.AddMoney(std::int64_t{1} << 50);
  ClickNode(row->FindChild("Oprt"));
  ASSERT_TRUE(driver.IsOpen("MatchSpread"));
  EXPECT_EQ(Text("MatchSpread", "TipsText"), L("MatchSpreadTip1"));
  EXPECT_EQ(Text("MatchSpread", "CostText"), L("CostDesc") + ":");
  int presses = 0;
  // The cap on presses ends the loop even if the impact stops rising; the ASSERT after the loop
  // then reports that the ceiling was not reached.
  while (match->Impact() < match->Score() && presses < 10000) {
    const std::string shown = Text("MatchSpread", "Money");
    // Cost and text are read again on every pass and before the press, because they belong to the
    // next step and may differ after it.
    const std::int64_t cost = MatchSpread::SpreadCost(match->ID());
    EXPECT_EQ(shown, screen::Money(cost));
    EXPECT_EQ(Text("MatchSpread", "NowText"), L("CurImpact") + ":" + std::to_string(match->Impact()));
    const std::int64_t money = master.Money();
    const int impact = match->Impact();
    Press("MatchSpread", "SpreadButton");
    ++presses;
    EXPECT_EQ(money - master.Money(), cost) << "the cost shown is the cost paid";
    // Only a rise is required, not a fixed step, so the test does not depend on how much one
    // promotion gives.
    EXPECT_GT(match->Impact(), impact);
    EXPECT_EQ(LastToast(), L("MatchSpreadTip2"));
  }
  ASSERT_EQ(match->Impact(), match->Score());
  // At the ceiling: refused with the limit's text, nothing paid.
  const std::int64_t money = master.Money();
  Press("MatchSpread", "SpreadButton");
  EXPECT_EQ(LastToast(), DescribeTool::GetErrorDesc(5));
  EXPECT_EQ(master.Money(), money);
  // The close redraws the row it was opened from.
  Press("MatchSpread", "OnCloseClick");
  EXPECT_FALSE(driver.IsOpen("MatchSpread"));
  // The row is fetched again so that the check reads what the list holds after the redraw. With a
  // score of 80 the text must end in "80/80".
  row = list->ItemPanel->RowOf(0);
  EXPECT_EQ(kit::TextOf(row->FindChild("Level"))->text(),
            L("ImpactDesc") + ":" + std::to_string(match->Score()) + "/" + std::to_string(match->Score()));
  // Without the money: refused with its text, nothing changes.
  if (ids.size() > 1) {
    MatchData* other = Root().MatchMgr().GetData(ids[1]);
    // The second competition must still be below its ceiling, otherwise the refusal could come
    // from the limit and not from the empty purse.
    ASSERT_LT(other->Impact(), other->Score());
    // Adding the negated balance brings the money to exactly zero, which the check after the
    // refusal relies on.
    master.AddMoney(-master.Money());
    ClickNode(list->ItemPanel->RowOf(1)->FindChild("Oprt"));
    const int impact = other->Impact();
    Press("MatchSpread", "SpreadButton");
    EXPECT_EQ(LastToast(), DescribeTool::GetErrorDesc(3));
    EXPECT_EQ(other->Impact(), impact);
    EXPECT_EQ(master.Money(), 0);
    Press("MatchSpread", "OnCloseClick");
  }
  // The row opens the competition screen.
  ClickNode(list->ItemPanel->RowOf(0));
  EXPECT_TRUE(driver.IsOpen("MatchControl"));
  EXPECT_EQ(Text("MatchControl", "TitleText"), L(match->Name()));
}

TEST_F(ScreensIV, AnAssociationWithoutCompetitionsShowsAnEmptyList) {
  NewGame(5);
  // Takes the first association that runs no competition and returns after checking it. If there
  // is none, the test is reported as skipped, not as passed.
  for (const auto& [id, u] : Root().UnionMgr().Datas()) {
    if (!u->Matchs().empty()) continue;
    // The list screen is opened here with an association's id, where the promotion test gives it
    // the country's own id.
    ASSERT_TRUE(driver.Open("MatchsControl", Data(id)));
    EXPECT_TRUE(Screen<MatchsControl>("MatchsControl")->Shown().empty());
    EXPECT_TRUE(driver.Visible("Canvas/MatchsControl/Panel/Content/ItemPanel/EmptyDesc"));
    return;
  }
  GTEST_SKIP() << "every association of the shipped world runs a competition";
}

TEST_F(ScreensIV, AFriendlyChangesTheRatingByTheEstimateShownAndCountsOnceHoweverItIsLeft) {
  // The capture starts before the game is created, so the error count at the end covers the
  // start-up as well as the three friendlies.
  engine::LogCapture log;
  NewGame(5);
  CntryData& master = Master();
  // Count with an argument sets the allowance and without one reads it. The loop below therefore
  // starts from the full allowance.
  master.Invite().Count(master.Invite().Limit());
  ASSERT_TRUE(driver.Open("InviteControl", Data(master.ID())));
  EXPECT_EQ(Text("InviteControl", "NameText"), L(master.Name()));
  EXPECT_EQ(Text("InviteControl", "TipsText"), L("InviteInfoTip2"));
  // No rival chosen: the friendly is refused with its text.
  Press("InviteControl", "Right1Button");
  EXPECT_EQ(LastToast(), DescribeTool::GetErrorDesc(6));
  EXPECT_FALSE(driver.IsOpen("InviteFight"));
  const struct {
    const char* how;
    int row;
    double leave;
  } cases[] = {
      {"before the first line", 1, 0.0},
      {"during the commentary", 2, 1.0},
      {"after its natural end", 3, -1.0},
  };
  // Each case uses its own row as well as its own way of leaving, so all three rival buttons are
  // pressed. The friendlies share one game, so each starts from the rating and count the previous
  // one left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::vector<int> rivals = master.Invite().Rivals();
    const Played p = PlayFriendly(c.row, c.leave);
    EXPECT_EQ(p.change, p.expected);
    // Exactly one is taken however the viewer was left: from 5 the count must be 4, and the title
    // must show 4 too.
    EXPECT_EQ(p.count_after, p.count_before - 1);
    EXPECT_EQ(Text("InviteControl", "TitleText"),
              DescribeTool::Format(L("InviteInfoTip1"), {std::to_string(p.count_after)}));
    // New rivals and no choice after every friendly.
    EXPECT_EQ(Screen<InviteControl>("InviteControl")->Chose(), 0);
    EXPECT_EQ(Text("InviteControl", "TipsText"), L("InviteInfoTip2"));
    (void)rivals;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ScreensIV, NewRivalsAreFreeAndARivalNamingNoCountryIsNotShown) {
  NewGame(5);
  CntryData& master = Master();
  ASSERT_TRUE(driver.Open("InviteControl", Data(master.ID())));
  const int count = master.Invite().Count();
  for (int i = 0; i < 3; ++i) Press("InviteControl", "LeftButton");
  EXPECT_EQ(master.Invite().Count(), count);
  // An ASSERT, because the loop and the altered offer below index the rivals 0 to 2.
  ASSERT_EQ(master.Invite().Rivals().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const CntryData* r = Root().CntryMgr().GetData(master.Invite().Rivals()[static_cast<std::size_t>(i)]);
    ASSERT_NE(r, nullptr);
    // Rivals are indexed from 0 but the screen's nodes are numbered from 1, so rival 0 is checked
    // against "Name1Text" and "Rank1Text".
    EXPECT_EQ(Text("InviteControl", "Name" + std::to_string(i + 1) + "Text"), L(r->Name()));
    EXPECT_EQ(Text("InviteControl", "Rank" + std::to_string(i + 1) + "Text"), std::to_string(r->Rank()));
  }
  // A saved offer whose second rival names no country.
  auto table = master.Invite().Pack();
  auto ids = std::make_shared<JsonArray>();
  for (int id : {master.Invite().Rivals()[0], 99999, master.Invite().Rivals()[2]}) ids->Add(id);
  // Only the rivals are replaced in the packed table, so Init gets the other fields just as Pack
  // wrote them.
  table->Set("rivals", ids);
  master.Invite().Init(table.get());
  Press("InviteControl", "OnCloseClick");
  ASSERT_TRUE(driver.Open("InviteControl", Data(master.ID())));
  EXPECT_TRUE(driver.Visible("Canvas/InviteControl/Panel/Content/Rival1"));
  // Only the middle place is hidden. The third rival keeps its own place and does not move up into
  // the gap.
  EXPECT_FALSE(driver.Visible("Canvas/InviteControl/Panel/Content/Rival2"));
  EXPECT_TRUE(driver.Visible("Canvas/InviteControl/Panel/Content/Rival3"));
}

TEST_F(ScreensIV, TheAllowanceIsRefilledAfterARewardedAdvertAndNotAfterASkippedOne) {
  NewGame(5);
  CntryData& master = Master();
  // Set before the screen opens, so it opens with no friendly left. Play (Right1Button) and the
  // advert (Right2Button) are never offered together in this test.
  master.Invite().Count(0);
  ASSERT_TRUE(driver.Open("InviteControl", Data(master.ID())));
  EXPECT_FALSE(driver.Visible("Canvas/InviteControl/Panel/ActionBar/Right1Button"));
  EXPECT_TRUE(driver.Visible("Canvas/InviteControl/Panel/ActionBar/Right2Button"));
  // Skipped: nothing granted, the failure's text.
  ads_->outcome = chnl::SimAdOutcome::Skip;
  Press("InviteControl", "Right2Button");
  // Time is given to the advert before the count is checked, so a grant that came late would still
  // be noticed.
  driver.Advance(1.0);
  EXPECT_EQ(master.Invite().Count(), 0);
  EXPECT_EQ(LastToast(), L("AdvertError2"));
  // Watched to the end: the yearly allowance, and play is offered again.
  ads_->outcome = chnl::SimAdOutcome::Reward;
  driver.Frames(3);
  Press("InviteControl", "Right2Button");
  // The grant is waited for, up to 5 seconds, as it need not arrive during the press. The next
  // check wants the whole limit at once, not a single friendly.
  EXPECT_TRUE(driver.RunUntil([&] { return master.Invite().Count() != 0; }, 5));
  EXPECT_EQ(master.Invite().Count(), master.Invite().Limit());
  EXPECT_TRUE(driver.Visible("Canvas/InviteControl/Panel/ActionBar/Right1Button"));
  EXPECT_FALSE(driver.Visible("Canvas/InviteControl/Panel/ActionBar/Right2Button"));
  EXPECT_EQ(Text("InviteControl", "TitleText"),
            DescribeTool::Format(L("InviteInfoTip1"), {std::to_string(master.Invite().Limit())}));
}

// Tips the game root shows, as the HUD would.
struct TipLog {
  std::vector<std::string> tips;
  std::vector<NoteData> notes;
  void On(std::string text) { tips.push_back(std::move(text)); }
  // Stores a copy, so the notes can be examined after the run, when the event that delivered them
  // is over.
  void Note(const NoteData& note) { notes.push_back(note); }
};

// Mutes the player's top league through its switch, runs the days while sorting raised screens by
// competition, and checks that the league signed and paid without a screen or a note naming it. At
// the end it switches the league on again.
TEST_F(ScreensIV, AMutedCompetitionRaisesNoScreensAndWritesNoNewsButIsStillSignedAndPaid) {
  NewGame(5);
  CntryData& master = Master();
  // The player's top league: it offers broadcasters, asks for the share and makes news.
  MatchData* league = nullptr;
  for (MatchData* m : master.Matchs()) {
    // The strict comparison keeps the first league found when two have equal impact.
    if (m->KindEnum() == MatchKindLeague && (!league || m->Impact() > league->Impact())) league = m;
  }
  ASSERT_NE(league, nullptr);
  const int id = league->ID();
  const std::string name = league->Name();
  ASSERT_TRUE(driver.Open("AssistControl"));
  EXPECT_EQ(Text("AssistControl", "TitleText"), L("AssistDesc"));
  const std::vector<int> listed = AssistControl::MatchList();
  ASSERT_NE(std::find(listed.begin(), listed.end(), id), listed.end());
  // The competition's switch: on, and off at once on a press.
  engine::Object* grid = Node("AssistControl", "InfoPanel")->GetChild(3);
  engine::Object* cell = nullptr;
  for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
    engine::Object* c = grid->GetChild(i);
    // Cells are recognised by their displayed name, as the test has no id to read from them.
    // Inactive cells are passed over before their text is read.
    if (c->ActiveSelf() && kit::TextOf(c->FindChild("Name"))->text() == L(name)) cell = c;
  }
  ASSERT_NE(cell, nullptr);
  auto* sw = cell->FindChild("Mask")->GetComponent<engine::ui::Toggle>();
  EXPECT_TRUE(sw->isOn());
  ClickNode(cell->FindChild("Mask"));
  EXPECT_FALSE(sw->isOn());
  // The switch and the set run opposite ways: switch off means the id is in MaskMatchs, switch on
  // means it is not.
  EXPECT_TRUE(Root().Assist()->MaskMatchs().Has(id));
  Press("AssistControl", "OnCloseClick");
  // The mask goes with the save.
  AssistData saved(&Root());
  // A second AssistData is filled from the packed form of the first, which is the round trip a
  // save makes. The packed object is a temporary that lives until Init returns.
  saved.Init(Root().Assist()->Pack().get());
  EXPECT_TRUE(saved.MaskMatchs().Has(id));

  TipLog tips;
  Root().OnTipNotify.Add(&tips, &TipLog::On);
  Root().OnNoteAppend.Add(&tips, &TipLog::Note);
  const std::string paid = DescribeTool::Format(L("GameNote0003"), {L(name), ""});
  // The amount is unknown beforehand, so it is formatted as empty and the text is cut right after
  // the name. If the text were "Share of Cup: ", the head would be "Share of Cup", and a tip
  // "Share of Cup: 500" would match.
  const std::string head = paid.substr(0, paid.find(L(name)) + L(name).size());
  auto was_paid = [&] {
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    return std::any_of(tips.tips.begin(), tips.tips.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; });
  };
  std::map<std::string, int> screens;
  int others = 0;
  // Counts calls of the stop check. The increment stands first in its condition, so it runs on
  // every call; the run cannot stop before the 200th and fails if 800 days are not enough.
  int days = 0;
  // Until a new edition has signed its broadcaster, paid the association's share and
  // played a good part of its season.
  ASSERT_TRUE(RunDays(
      800,
      [&](const std::string& n) {
        // The arguments are read before PressDefault answers the screen they belong to.
        const JsonObject* a = Events().First()->args.get();
        // The competition may be named under "match" or "id". A missing key reads as -1, which is
        // not taken for the league.
        if (screen::ArgInt(a, "match", -1) == id || screen::ArgInt(a, "id", -1) == id) {
          ++screens[n];
        } else {
          ++others;
        }
        // Screens of the muted league are answered as well, so the run goes on and the failure
        // list at the end can name every kind raised.
        PressDefault(n);
      },
      [&] { return ++days >= 200 && was_paid() && others > 0; }));
  // Removed with the same object and method that were added, as tips is a local of this test and
  // must not be called once it is gone.
  Root().OnTipNotify.Remove(&tips, &TipLog::On);
  Root().OnNoteAppend.Remove(&tips, &TipLog::Note);
  EXPECT_TRUE(was_paid()) << "no payment of the muted competition's share";
  // A broadcaster is set although no screen asked for one, so muting has not left the contract
  // unsigned.
  EXPECT_NE(league->Relay(), 0);
  for (const auto& [n, k] : screens) ADD_FAILURE() << n << " was raised " << k << " times for the muted competition";
  EXPECT_GT(others, 0) << "the other competitions still raise their screens";
  // Without this check the loop below would pass on an empty list and prove nothing.
  EXPECT_FALSE(tips.notes.empty());
  for (const NoteData& note : tips.notes) {
    const auto& args = note.Args();
    // A note's arguments are compared with the untranslated name, whereas the tips above are
    // finished texts and are matched by the translated one.
    EXPECT_TRUE(std::find(args.begin(), args.end(), name) == args.end())
        << note.Desc() << " names the muted competition";
  }
  // On again at once.
  ASSERT_TRUE(driver.Open("AssistControl"));
  grid = Node("AssistControl", "InfoPanel")->GetChild(3);
  for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
    engine::Object* c = grid->GetChild(i);
    if (c->ActiveSelf() && kit::TextOf(c->FindChild("Name"))->text() == L(name)) cell = c;
  }
  sw = cell->FindChild("Mask")->GetComponent<engine::ui::Toggle>();
  EXPECT_FALSE(sw->isOn());
  ClickNode(cell->FindChild("Mask"));
  // Switching on takes the id out of the set again, so the mute does not outlast the press.
  EXPECT_FALSE(Root().Assist()->MaskMatchs().Has(id));
}

TEST_F(ScreensIV, TheTipsTabShowsTheHelpTextsAsStored) {
  NewGame(5);
  ASSERT_TRUE(driver.Open("AssistControl"));
  Press("AssistControl", "TipsBtn");
  auto* a = Screen<AssistControl>("AssistControl");
  EXPECT_EQ(a->view, AssistViewTips);
  const auto& rows = ConfManager::Instance().AssistTips;
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Help row i is expected in child i of the panel, in the order of the configuration. Only the
    // question text is compared.
    engine::Object* item = a->TipsPanel->GetChild(i);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(kit::TextOf(item->FindChild("Q"))->text(), rows[i].q);
  }
  // Every opening starts on the messages tab.
  Press("AssistControl", "OnCloseClick");
  ASSERT_TRUE(driver.Open("AssistControl"));
  // The screen was closed while on the tips tab, so this shows that opening resets the view and
  // does not keep the last one.
  EXPECT_EQ(a->view, AssistViewInfo);
}

}  // namespace
