/*
 * Shows one timed offer and moves it between its states as the player answers. OnOpen takes the
 * offer's kind from the parameters, and the later steps find the offer again through that number.
 * Giving up sets the cooling state; accepting starts a rewarded advert whose answer comes back to
 * OnAdvert, which checks the state again before it grants anything.
 */
#include "screens/spons/TimingControl.h"

#include <string>

#include "channel/Chnl/ChnlControl.h"
#include "engine/Log.h"
#include "framework/PlatformTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/timing/TimingData.h"

namespace {

using engine::Object;
using assoc::Get;

// Height of the dialog's content. The offer's text starts at 24 and is 240 - 88 = 152 high, so it
// ends at 176, clear of the closing hint that starts at 240 - 48 = 192.
constexpr float kContent = 240;

}  // namespace

FormControl* TimingControl::Build(Object* parent) {
  auto* form = BuildForm<TimingControl>(parent, "TimingControl");
  form->Layout();
  return form;
}

void TimingControl::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "",
                                            .content_height = kContent,
                                            .actions = {{"OnLeftClick", "", kit::Tone::Negative},
                                                        {"OnRightClick", "", kit::Tone::Positive}},
                                            .closable = true});
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  ContentText = kit::Label(m.content, "ContentText", "", kit::type::Body, kit::kMargin, 24, w, kContent - 88);
  CloseText = kit::Label(m.content, "CloseText", "", kit::type::Info, kit::kMargin, kContent - 48, w, 32,
                         kit::colors::TextSecondary, engine::ui::TextAlign::Center);
  LeftButton = kit::TextOf(m.actions[0]);
  RightButton = kit::TextOf(m.actions[1]);
  kit::OnClick(m.actions[0], [this] { OnLeftClick(); });
  kit::OnClick(m.actions[1], [this] { OnRightClick(); });
  // The title is the offer kind's name.
  title_ = m.title;
}

void TimingControl::OnInit() {
  CloseText->SetText(Get("EmptyClose"));
  LeftButton->SetText(Get("GiveupDesc"));
}

// Looks the offer up afresh on each call, so no pointer to it is held between opening and
// pressing; callers test the result for null.
TimingData* TimingControl::Offer() const { return assoc::Root().TimingMgr().GetData(data); }

void TimingControl::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", 0);
  const TimingData* t = Offer();
  title_->SetText(t && t->Conf() ? Get(t->Conf()->name) : std::string());
  ContentText->SetText(t ? t->ShowDesc() : std::string());
  // The label goes through the language table once more: a text that is no key stays.
  RightButton->SetText(t ? Get(t->ShowOprt()) : std::string());
  // RightButton is only the caption, so the pressable state is set on the parent of its object.
  kit::SetInteractable(RightButton->object()->parent(), t && t->State() == TimingStateShow, kit::Tone::Positive);
}

void TimingControl::OnLeftClick() {
  if (TimingData* t = Offer()) t->SetState(TimingStateCool);
  Close();
}

void TimingControl::OnRightClick() {
  TimingData* t = Offer();
  if (!t || t->State() != TimingStateShow) return;
  // In the editor the offer is granted at once, without an advert and without the closing toast.
  if (PlatformTool::IsEditor()) {
    t->SetState(TimingStateLast);
    Close();
    return;
  }
  chnl::ChnlControl& chnl = chnl::ChnlControl::Instance();
  if (!chnl.CanReward()) {
    screen::Toast(Get("AdvertError1"));
    return;
  }
  // The advert's answer may come when this form is gone, hence the Ref instead of a bare pointer.
  // The kind is copied because data changes when the form is opened for another offer.
  engine::Ref<TimingControl> self(this);
  const int kind = data;
  chnl.ShowReward([self, kind](chnl::AdvertCode code) {
    if (TimingControl* screen = self.Get()) screen->OnAdvert(kind, code);
  });
}

void TimingControl::OnAdvert(int kind, chnl::AdvertCode code) {
  if (code != chnl::AdvertCode::Reward) {
    screen::Toast(Get("AdvertError2"));
    return;
  }
  TimingData* t = assoc::Root().TimingMgr().GetData(kind);
  // Only an offer still on show can be granted: an answer arriving after the offer was
  // given up or cooled down grants nothing.
  if (!t || t->State() != TimingStateShow) {
    engine::Log::Warning("advert reward for offer " + std::to_string(kind) + " arrived after the offer closed");
    return;
  }
  t->SetState(TimingStateLast);
  screen::Toast(t->EndDesc());
  // By now the form may be closed or show another offer: if kind 2 is granted while data is 3, it
  // stays open.
  if (IsShow() && kind == data) Close();
}
