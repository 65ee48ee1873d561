/*
 * Builds and fills two notices that share one body and differ only in their OnOpen. On opening,
 * OpenData resolves the "id" argument and keeps the competition's id, ShowCommon looks the
 * competition up again by that id for the shared labels, and the subclass then writes its own tip
 * and plays its effect. OpenData has to succeed first, because both ShowCommon and the right
 * button work from id_.
 */
#include "screens/match/MatchNotice.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "screens/match/MatchArg.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"

namespace ui = engine::ui;

template <class T>
T* MatchNotice::BuildNotice(engine::Object* parent, const char* name) {
  auto* s = BuildForm<T>(parent, name);
  screen::Panel p = screen::BuildPanel(s->object(), 400, true,
                                       {{"LeftButton", kit::Tone::Neutral}, {"RightButton", kit::Tone::Positive}},
                                       "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  s->JoinText = screen::Label(p.content, "JoinText", kit::kMargin, 24, w, 56, kit::type::Body);
  s->NowText = screen::Label(p.content, "NowText", kit::kMargin, 80, w, 56, kit::type::Body);
  s->UnionText = screen::Label(p.content, "UnionText", kit::kMargin, 136, w, 56, kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Left);
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, 216, w, 160, kit::type::Body, kit::colors::Honours, ui::TextAlign::Center);
  s->LeftButton = p.actions[0];
  s->RightButton = p.actions[1];
  // The handlers are members of the base class, so the pointer is cast to MatchNotice to agree
  // with the member pointers' type.
  screen::Bind(s->LeftButton, static_cast<MatchNotice*>(s), &MatchNotice::OnLeftClick);
  screen::Bind(s->RightButton, static_cast<MatchNotice*>(s), &MatchNotice::OnRightClick);
  return s;
}

FormControl* MatchStart::Build(engine::Object* parent) { return BuildNotice<MatchStart>(parent, "MatchStart"); }
FormControl* MatchOver::Build(engine::Object* parent) { return BuildNotice<MatchOver>(parent, "MatchOver"); }

void MatchNotice::OnInit() {
  screen::SetButton(LeftButton, LanguageTool::Get("CloseDesc"));
  screen::SetButton(RightButton, LanguageTool::Get("WatchDesc"));
}

MatchData* MatchNotice::OpenData() {
  MatchData* match = screen::MatchArg(*this, "id");
  // A failed lookup resets the id to 0, so one from an earlier opening is not carried over.
  id_ = match ? match->ID() : 0;
  return match;
}

void MatchNotice::ShowCommon() {
  // The result is used without a null check: call this only after OpenData has returned a
  // competition in the same opening.
  MatchData* match = screen::Chief()->MatchMgr().GetData(id_);
  screen::SetText(NameText, DescribeTool::GetNameDesc(match->Name()));
  screen::SetText(JoinText, screen::LabelValue("JoinTeam", static_cast<std::int64_t>(match->Joins().Count())));
  screen::SetText(NowText, screen::LabelValue("CurImpact", match->Impact()));
  const UnionData* holder = match->UnionData();
  screen::SetText(UnionText, LanguageTool::Get(holder ? holder->UnionName() : std::string()) + LanguageTool::Get("HoldDesc"));
}

void MatchNotice::OnRightClick() {
  auto param = JsonObject::Make();
  param->Set("data", id_);
  FormRegistry::Instance().Open("MatchControl", std::move(param));
  Close();
}

void MatchStart::OnOpen() {
  join = screen::ArgBool(show_param.get(), "join");
  if (!OpenData()) return;
  ShowCommon();
  const CntryData* master = screen::Chief()->Master();
  // Without a master the tip is still shown, with an empty name in its placeholder.
  screen::SetText(TipsText, screen::Format(join ? "MatchStartTip1" : "MatchStartTip2",
                                        {master ? LanguageTool::Get(master->Name()) : std::string()}));
  if (join) screen::PlayEffect("cheer3");
}

void MatchOver::OnOpen() {
  MatchData* match = OpenData();
  if (!match) return;
  ShowCommon();
  const GPrizeInfo* last = match->Prize().Last();
  // The null test on last stands before last->Datas(), which would otherwise dereference it. Two
  // entries in Lasts() choose the general tip even when Last() has data; a single entry with data
  // names the first of its Datas().
  if (match->Prize().Lasts().size() >= 2 || !last || last->Datas().empty()) {
    // Several results of one edition (or none recorded): no single winner to name.
    screen::SetText(TipsText, LanguageTool::Get("MatchOverTip2"));
  } else {
    screen::SetText(TipsText,
                 screen::Format("MatchOverTip1", {DescribeTool::GetNameDesc(match->FightName(last->Datas().front()))}));
  }
  screen::PlayEffect("over");
}
