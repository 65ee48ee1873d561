#include "screens/match/MatchNotice.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/Kit.h"
#include "screens/common/ScreenData.h"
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
  engine::Ref<T> self(s);
  kit::Panel p = kit::BuildPanel(s->object(), 88 + 400 + 112, true, true, [self] {
    if (self) self->Close();
  });
  p.title->object()->SetName("NameText");
  s->NameText = p.title;
  const float w = kit::kPanelW - 2 * kit::kMargin;
  s->JoinText = kit::Label("JoinText", p.content, kit::kMargin, 24, w, 56, kit::kBodySize);
  s->NowText = kit::Label("NowText", p.content, kit::kMargin, 80, w, 56, kit::kBodySize);
  s->UnionText = kit::Label("UnionText", p.content, kit::kMargin, 136, w, 56, kit::kBodySize, ui::TextAlign::Left,
                            kit::colour::kSecondary);
  s->TipsText = kit::Label("TipsText", p.content, kit::kMargin, 216, w, 160, kit::kBodySize, ui::TextAlign::Center,
                           kit::colour::kHonour);
  s->LeftButton = kit::ActionButton(p, "LeftButton", 0, 2, kit::colour::kNeutral);
  s->RightButton = kit::ActionButton(p, "RightButton", 1, 2, kit::colour::kPositive);
  s->LeftButton->onClick.Add([self] {
    if (self) self->OnLeftClick();
  });
  s->RightButton->onClick.Add([self] {
    if (self) self->OnRightClick();
  });
  return s;
}

FormControl* MatchStart::Build(engine::Object* parent) { return BuildNotice<MatchStart>(parent, "MatchStart"); }
FormControl* MatchOver::Build(engine::Object* parent) { return BuildNotice<MatchOver>(parent, "MatchOver"); }

void MatchNotice::OnInit() {
  kit::SetButton(LeftButton, LanguageTool::Get("CloseDesc"));
  kit::SetButton(RightButton, LanguageTool::Get("WatchDesc"));
}

MatchData* MatchNotice::OpenData() {
  id_ = screen::ArgInt(show_param.get(), "id", 0);
  ChiefData* chief = screen::Chief();
  MatchData* match = chief ? chief->MatchMgr().GetData(id_) : nullptr;
  if (!match) {
    engine::Log::Error("\"" + object()->name() + "\" names competition " + std::to_string(id_) +
                       ", which does not exist; the screen closes");
    Close();
  }
  return match;
}

void MatchNotice::ShowCommon() {
  MatchData* match = screen::Chief()->MatchMgr().GetData(id_);
  kit::SetText(NameText, DescribeTool::GetNameDesc(match->Name()));
  kit::SetText(JoinText, screen::LabelValue("JoinTeam", static_cast<std::int64_t>(match->Joins().Count())));
  kit::SetText(NowText, screen::LabelValue("CurImpact", match->Impact()));
  const UnionData* holder = match->UnionData();
  kit::SetText(UnionText, LanguageTool::Get(holder ? holder->UnionName() : std::string()) + LanguageTool::Get("HoldDesc"));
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
  kit::SetText(TipsText, screen::Format(join ? "MatchStartTip1" : "MatchStartTip2",
                                        {master ? LanguageTool::Get(master->Name()) : std::string()}));
  if (join) screen::PlayEffect("cheer3");
}

void MatchOver::OnOpen() {
  MatchData* match = OpenData();
  if (!match) return;
  ShowCommon();
  const GPrizeInfo* last = match->Prize().Last();
  if (match->Prize().Lasts().size() >= 2 || !last || last->Datas().empty()) {
    // Several results of one edition (or none recorded): no single winner to name.
    kit::SetText(TipsText, LanguageTool::Get("MatchOverTip2"));
  } else {
    kit::SetText(TipsText,
                 screen::Format("MatchOverTip1", {DescribeTool::GetNameDesc(match->FightName(last->Datas().front()))}));
  }
  screen::PlayEffect("over");
}
