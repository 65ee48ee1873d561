/*
 * Presents a broadcasting offer for a competition, lets the player swap it for another draw, and
 * signs whichever offer is showing. OnOpen takes the first offer from the arguments; Redraw
 * replaces relay and money while fee stays as the base for every draw. Signing goes through Sign
 * from both the right button and OnClose, with open_ letting it happen once per opening. Advert
 * answers arrive later, so they are matched against opening_ as well.
 */
#include "screens/match/RelayChose.h"

#include "channel/Base/ServHandler.h"
#include "channel/Chnl/ChnlControl.h"
#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "framework/PlatformTool.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "screens/match/MatchArg.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"

namespace ui = engine::ui;

FormControl* RelayChose::Build(engine::Object* parent) {
  auto* s = BuildForm<RelayChose>(parent, "RelayChose");
  screen::Panel p = screen::BuildPanel(s->object(), 420, false,
                                       {{"LeftButton", kit::Tone::Neutral}, {"RightButton", kit::Tone::Positive}},
                                       "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  s->RankText = screen::Label(p.content, "RankText", kit::kMargin, 24, w, 56, kit::type::Body);
  s->NowText = screen::Label(p.content, "NowText", kit::kMargin, 80, w, 56, kit::type::Body);
  s->JoinText = screen::Label(p.content, "JoinText", kit::kMargin, 136, w, 56, kit::type::Body);
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, 216, w, 180, kit::type::Body, kit::colors::Honours, ui::TextAlign::Center);
  s->LeftButton = p.actions[0];
  s->RightButton = p.actions[1];
  screen::Bind(s->LeftButton, s, &RelayChose::OnLeftClick);
  screen::Bind(s->RightButton, s, &RelayChose::OnRightClick);
  return s;
}

void RelayChose::OnOpen() {
  // Counted up before the lookup, so an answer from an earlier opening no longer matches, even if
  // this opening fails.
  ++opening_;
  open_ = false;
  MatchData* match = screen::MatchArg(*this, "match");
  if (!match) return;
  id_ = match->ID();
  open_ = true;
  relay = ConfManager::Instance().RelayItem1s.Find(screen::ArgInt(show_param.get(), "relay", 0));
  money = screen::ArgLong(show_param.get(), "money", 0);
  fee = screen::ArgLong(show_param.get(), "fee", 0);
  screen::SetButton(LeftButton, LanguageTool::Get("ChangeDesc"));
  screen::SetButton(RightButton, LanguageTool::Get("SignDesc"));
  ShowData();
}

void RelayChose::ShowData() {
  MatchData* match = screen::Chief()->MatchMgr().GetData(id_);
  if (!match) return;
  screen::SetText(NameText, DescribeTool::GetNameDesc(match->Name()));
  screen::SetText(RankText, screen::LabelValue("WorldRank", match->Rank()));
  screen::SetText(NowText, screen::LabelValue("CurImpact", match->Impact()));
  screen::SetText(JoinText, screen::LabelValue("JoinTeam", match->Joins().Count()));
  // An offer without a broadcaster is still shown, with an empty name passed to the lookup.
  screen::SetText(TipsText, screen::Format("RelayChoseTip", {LanguageTool::Get(relay ? relay->name : std::string()),
                                                          screen::Money(money)}));
}

void RelayChose::Redraw() {
  MatchData* match = screen::Chief()->MatchMgr().GetData(id_);
  if (!match || !open_) return;
  const RelayItem* drawn = match->RandRelay();
  // When nothing is drawn, the present broadcaster and amount stay in place.
  if (!drawn) return;
  relay = drawn;
  const float f = static_cast<float>(fee);
  // The bounds run from the middle of the broadcaster's range to its top: with ratios 0.8 and 1.2
  // and a fee of 1000, from 1000 to 1200. They are taken from fee, not from the last money, so
  // repeated draws do not compound.
  money = NumTool::ToLong(GameTool::Random((relay->dw_ratio + relay->up_ratio) * f * 0.5f, relay->up_ratio * f, -1));
  ShowData();
}

void RelayChose::OnLeftClick() {
  // In the editor the new offer is drawn at once, without an advert.
  if (PlatformTool::IsEditor()) {
    Redraw();
    return;
  }
  chnl::ChnlControl& chnl = chnl::ChnlControl::Instance();
  if (!chnl.CanReward()) {
    screen::Toast(LanguageTool::Get("AdvertError1"));
    return;
  }
  engine::Ref<RelayChose> self(this);
  // Copied by value, so the callback compares the opening that asked for the advert with the one
  // current when the answer comes.
  const int opening = opening_;
  chnl.ShowReward([self, opening](chnl::AdvertCode code) {
    RelayChose* s = self.Get();
    // A late answer for an offer that was signed (or a screen that closed) grants nothing.
    if (!s || s->opening_ != opening || !s->open_) return;
    if (code == chnl::AdvertCode::Reward) {
      s->Redraw();
    } else {
      screen::Toast(LanguageTool::Get("AdvertError2"));
    }
  });
}

void RelayChose::Sign() {
  if (!open_) return;
  // Cleared before signing, so the Sign that follows from OnClose cannot sign the same offer
  // twice.
  open_ = false;
  if (MatchData* match = screen::Chief()->MatchMgr().GetData(id_)) match->RelaySign(relay, money);
}

void RelayChose::OnRightClick() {
  // Signs first, so that OnClose finds no offer waiting.
  Sign();
  Close();
}

void RelayChose::OnClose() {
  // Closed some other way: the offer shown is signed, so the broadcast money comes in.
  Sign();
}
