/*
 * Shows one country's friendlies and starts the chosen one. OnOpen stores the country's id, and
 * the game objects are looked up by it again at each use. ShowData is the central redraw: it
 * clears the choice, fills the rows, hooks up the toggles and picks the right-hand button;
 * refreshing, refilling and a closing viewer all lead back to it. A toggle sets chose_, from which
 * ShowTips gets the rating changes and OnRight1Click makes the session. The session reaches the
 * viewer through FightSession::Hand, and a friendly is used up only when that session has been
 * settled.
 */
#include "screens/invite/InviteControl.h"

#include <memory>
#include <string>

#include "channel/Chnl/ChnlControl.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "framework/PlatformTool.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "screens/invite/InviteFight.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/match/InviteData.h"
#include "world/match/MatchTool.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

namespace {

constexpr int kSeniorTeam = 1;
constexpr float kRowH = 120;
// Leaves room for the 80 wide country picture and a step on either side of it.
constexpr float kTextLeft = kit::kMargin + 80 + 2 * kit::kStep;
constexpr float kNameW = 270;
constexpr float kStrengthLeft = kTextLeft + kNameW + kit::kStep;
constexpr float kStrengthW = 156;

// Null when there is no game or the id names no country; callers check for both through this one
// result.
CntryData* Country(int id) {
  ChiefData* chief = screen::Chief();
  return chief ? chief->CntryMgr().GetData(id) : nullptr;
}

// A team row: the country's picture, name and rank, attack and defence.
engine::Object* TeamRow(engine::Object* parent, const std::string& name, float top, const std::string& suffix,
                        std::array<ui::Text*, 4>& texts) {
  const float w = kit::kPanelWidth;
  engine::Object* row = kit::Node(name, parent, 0, top, w, kRowH);
  kit::Paint(row, kit::colors::RowEven);
  screen::Picture(row, "Icon" + suffix + "Image", kit::kMargin, (kRowH - 80) * 0.5f, 80, 80, "Sprite/cntry");
  texts[0] = screen::Label(row, "Name" + suffix + "Text", kTextLeft, 18, kNameW, 40, kit::type::Body);
  texts[1] = screen::Label(row, "Rank" + suffix + "Text", kTextLeft, 64, kNameW, 36, kit::type::Info,
                           kit::colors::TextSecondary);
  texts[2] = screen::Label(row, "Atk" + suffix + "Text", kStrengthLeft, 18, kStrengthW, 40, kit::type::Info);
  texts[3] = screen::Label(row, "Def" + suffix + "Text", kStrengthLeft, 64, kStrengthW, 36, kit::type::Info);
  return row;
}

// A country without a senior team shows 0 for attack and defence.
void ShowTeam(const CntryData& c, const std::array<ui::Text*, 4>& texts) {
  const TeamData* team = c.TeamMgr().GetData(kSeniorTeam);
  screen::SetText(texts[0], LanguageTool::Get(c.Name()));
  screen::SetText(texts[1], std::to_string(c.Rank()));
  screen::SetText(texts[2], screen::LabelValue("AttackDesc", team ? team->GetAttack() : 0));
  screen::SetText(texts[3], screen::LabelValue("DefendDesc", team ? team->GetDefend() : 0));
}

// Negative numbers bring their own sign: 12 gives "+12", 0 gives "+0" and -5 gives "-5".
std::string Signed(int v) { return (v >= 0 ? "+" : "") + std::to_string(v); }

}  // namespace

FormControl* InviteControl::Build(engine::Object* parent) {
  auto* s = BuildForm<InviteControl>(parent, "InviteControl");
  // Four rows, the player's and three rivals, each followed by a step. The 140 below hold the step
  // before the tips, the 80 high tips box and the closing hint, which ends 124 below the top of
  // the tips.
  const float content_h = 4 * (kRowH + kit::kStep) + 140;
  screen::Panel p = screen::BuildPanel(
      s->object(), content_h, true,
      {{"LeftButton", kit::Tone::Neutral},
       {"Right1Button", kit::Tone::Positive},
       {"Right2Button", kit::Tone::Positive}});
  s->TitleText = p.title;
  // Scratch space that each TeamRow call overwrites, so the pointers have to be copied into the
  // form before the next row is built.
  std::array<ui::Text*, 4> texts{};
  TeamRow(p.content, "Self", 0, "", texts);
  s->NameText = texts[0];
  s->RankText = texts[1];
  s->AtkText = texts[2];
  s->DefText = texts[3];
  engine::Ref<InviteControl> self(s);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Object* row = TeamRow(p.content, "Rival" + n, (kRowH + kit::kStep) * static_cast<float>(i + 1), n, texts);
    kit::Paint(row, kit::RowColor(static_cast<std::size_t>(i)));
    s->rows_[i] = row;
    s->NameNText[i] = texts[0];
    s->RankNText[i] = texts[1];
    s->AtkNText[i] = texts[2];
    s->DefNText[i] = texts[3];
    engine::Object* sw = kit::Node("Item" + n + "Toggle", row, kit::kPanelWidth - kit::kMargin - kit::kToggleWidth,
                                   (kRowH - kit::kToggleHeight) * 0.5f, kit::kToggleWidth, kit::kToggleHeight);
    s->ItemToggle[i] = sw->AddComponent<ui::Toggle>();
  }
  const float tips_top = 4 * (kRowH + kit::kStep) + kit::kStep;
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, tips_top, kit::kPanelWidth - 2 * kit::kMargin, 80,
                              kit::type::Body, kit::colors::Honours, ui::TextAlign::Center);
  s->CloseText = screen::Label(p.content, "CloseText", kit::kMargin, tips_top + 88, kit::kPanelWidth - 2 * kit::kMargin,
                               36, kit::type::Smallest, kit::colors::TextSecondary, ui::TextAlign::Center);
  s->LeftButton = p.actions[0];
  s->Right1Button = p.actions[1];
  s->Right2Button = p.actions[2];
  // Play and more friendlies take turns in the right-hand place.
  kit::LayoutActions(p.modal.action_bar, {s->LeftButton, s->Right2Button});
  // Each pair is laid out separately, so both right-hand buttons land in the same spot. ShowData
  // must therefore keep just one of them active.
  kit::LayoutActions(p.modal.action_bar, {s->LeftButton, s->Right1Button});
  screen::Bind(s->LeftButton, [self] {
    if (self) self->OnLeftClick();
  });
  screen::Bind(s->Right1Button, [self] {
    if (self) self->OnRight1Click();
  });
  screen::Bind(s->Right2Button, [self] {
    if (self) self->OnRight2Click();
  });
  return s;
}

void InviteControl::OnInit() {
  screen::SetButton(LeftButton, LanguageTool::Get("RefreshDesc"));
  screen::SetButton(Right1Button, LanguageTool::Get("FightDesc"));
  screen::SetButton(Right2Button, LanguageTool::Get("MoreFight"));
  screen::SetText(CloseText, LanguageTool::Get("EmptyClose"));
}

CntryData* InviteControl::Cntry() const { return Country(cntry_); }

InviteData* InviteControl::Invite() const {
  CntryData* c = Cntry();
  return c ? &c->Invite() : nullptr;
}

void InviteControl::OnOpen() {
  // Counted even when the opening fails below, so an advert answer still under way from an earlier
  // opening no longer matches.
  ++opening_;
  cntry_ = screen::ArgInt(show_param.get(), "data", 0);
  if (!Cntry()) {
    engine::Log::Error("the friendlies screen names country " + std::to_string(cntry_) +
                       ", which does not exist; it closes");
    Close();
    return;
  }
  ShowData();
}

void InviteControl::ShowData() {
  CntryData* cntry = Cntry();
  InviteData* invite = Invite();
  if (!cntry || !invite) return;
  // Rows may hold other countries after a redraw, so an earlier choice must not survive; the
  // toggles are switched off below to agree with it.
  chose_ = 0;
  screen::SetText(TitleText, screen::Format("InviteInfoTip1", {std::to_string(invite->Count())}));
  ChiefData* chief = screen::Chief();
  if (const CntryData* master = chief->Master()) ShowTeam(*master, {NameText, RankText, AtkText, DefText});
  const std::vector<int>& ids = invite->Rivals();
  engine::Ref<InviteControl> self(this);
  for (std::size_t i = 0; i < 3; ++i) {
    // A rival that names no country (an old or damaged save) is left out.
    const CntryData* rival = i < ids.size() ? Country(ids[i]) : nullptr;
    // 0 marks a hidden row and is also the "nothing chosen" value of chose_, so such a row can
    // never name an opponent.
    rivals_[i] = rival ? rival->ID() : 0;
    rows_[i]->SetActive(rival != nullptr);
    if (rival) ShowTeam(*rival, {NameNText[i], RankNText[i], AtkNText[i], DefNText[i]});
    ui::Toggle* t = ItemToggle[i];
    // ShowData runs many times on the same toggles; without this each redraw would add one more
    // listener.
    t->onValueChanged.RemoveCode();
    t->SetIsOnWithoutNotify(false);
    t->onValueChanged.Add([self, i](bool on) {
      InviteControl* s = self.Get();
      if (!s) return;
      if (on) {
        for (std::size_t j = 0; j < 3; ++j) {
          // The silent setter matters: a notifying one would run the other toggle's off branch,
          // which sets chose_ to 0. Going from rival 1 to rival 2 switches the first toggle off
          // unheard, then stores rivals_[1].
          if (j != i) s->ItemToggle[j]->SetIsOnWithoutNotify(false);
        }
        s->chose_ = s->rivals_[i];
      } else {
        s->chose_ = 0;
      }
      s->ShowTips();
    });
  }
  // With friendlies left the play button shows; at 0 or below the button for more takes its place.
  const bool left = invite->Count() > 0;
  Right1Button->SetActive(left);
  Right2Button->SetActive(!left);
  ShowTips();
}

// Works from chose_ alone. Without a valid rival it also clears shown_, so Shown() does not keep
// the changes of the last choice.
void InviteControl::ShowTips() {
  const CntryData* cntry = Cntry();
  const CntryData* rival = chose_ ? Country(chose_) : nullptr;
  if (!cntry || !rival) {
    shown_ = {};
    screen::SetText(TipsText, LanguageTool::Get("InviteInfoTip2"));
    return;
  }
  shown_ = MatchTool::EstScore(*cntry, *rival);
  screen::SetText(TipsText,
                  screen::Format("InviteInfoTip3", {Signed(shown_[0]), Signed(shown_[1]), Signed(shown_[2])}));
}

// Proposes new rivals without touching the number of friendlies left; the redraw then drops the
// current choice.
void InviteControl::OnLeftClick() {
  CntryData* cntry = Cntry();
  InviteData* invite = Invite();
  if (!cntry || !invite) return;
  invite->Refresh(*cntry, true);
  ShowData();
}

void InviteControl::OnRight1Click() {
  InviteData* invite = Invite();
  if (!invite) return;
  if (!chose_ || !Country(chose_)) {
    screen::Toast(DescribeTool::GetErrorDesc(ErrorType::NoOpponent));
    return;
  }
  // Shared, because the closing callback and last_ need the session after the viewer is done with
  // it. It refers to the country's InviteData, so that has to outlive the playing.
  auto session = std::make_shared<InviteSession>(*invite, cntry_, chose_, kSeniorTeam);
  FightSession::Hand(session);
  auto param = JsonObject::Make();
  // InviteFight tests for a value above 1, so 1 plays the friendly without a news entry.
  param->Set("flag", 1);
  engine::Ref<InviteControl> self(this);
  const int cntry = cntry_;
  FormRegistry::Instance().Open("InviteFight", std::move(param), [self, session, cntry] {
    // The viewer plays and settles the friendly however it is left; only a friendly
    // that was played is counted.
    CntryData* c = Country(cntry);
    // Keeps the session alive after the viewer, which is what LastFight reads from.
    if (InviteControl* s = self.Get()) s->last_ = session;
    // The country is looked up again by id at closing time, and the booking does not depend on
    // this form still existing. Only a settled session lowers the count, from 3 to 2 for example,
    // and brings new rivals.
    if (c && session->Settled()) {
      InviteData& inv = c->Invite();
      inv.Count(inv.Count() - 1);
      inv.Refresh(*c, true);
    }
    // Comes after the booking so that the redraw shows the new count and rivals; a form that is
    // gone or hidden is left alone.
    if (InviteControl* s = self.Get(); s && s->IsShow()) s->ShowData();
  });
  // A viewer that could not take the match leaves it with nobody: drop it.
  FightSession::Take();
}

// The pointer belongs to last_ and ends with it when another friendly's viewer closes, unless
// something else still holds that session.
const FightData* InviteControl::LastFight() const { return last_ ? &last_->Fight() : nullptr; }

// Sets the count to the limit instead of adding to it, so a repeated refill cannot go beyond the
// limit.
void InviteControl::Refill() {
  if (InviteData* invite = Invite()) invite->Count(invite->Limit());
  if (IsShow()) ShowData();
}

// The editor refills at once without an advert. Elsewhere the refill waits for the reward code,
// and any other code only shows a message.
void InviteControl::OnRight2Click() {
  if (PlatformTool::IsEditor()) {
    Refill();
    return;
  }
  chnl::ChnlControl& chnl = chnl::ChnlControl::Instance();
  if (!chnl.CanReward()) {
    screen::Toast(LanguageTool::Get("AdvertError1"));
    return;
  }
  engine::Ref<InviteControl> self(this);
  // Copied now, since opening_ may have moved on by the time the answer arrives.
  const int opening = opening_;
  chnl.ShowReward([self, opening](chnl::AdvertCode code) {
    InviteControl* s = self.Get();
    // An answer for an earlier opening (another country, another game) grants nothing here.
    if (!s || s->opening_ != opening) return;
    if (code == chnl::AdvertCode::Reward) {
      s->Refill();
    } else {
      screen::Toast(LanguageTool::Get("AdvertError2"));
    }
  });
}
