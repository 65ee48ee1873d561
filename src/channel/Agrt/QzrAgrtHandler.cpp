/*
 * Shows the agreement panel until the player has agreed once, and keeps that answer in the
 * preference store. Init takes the store key and both addresses from the settings; Call either
 * reports back at once or opens the form, registers the addresses under the link names "privacy"
 * and "service" and sets the agree action. That action ends in CallHandle, which closes the form
 * before it stores the flag and reports back.
 */
#include "channel/Agrt/QzrAgrtHandler.h"

#include "channel/Base/PanelKit.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Prefs.h"

namespace chnl {

void AgrtForm::OnCreate() {
  panel::Modal m = panel::MakeModal(object(), panel::FormText("AgrtForm", "Title"), false);
  engine::Object* node =
      engine::ui::CreateNode("HyperLink", m.content, panel::kPanelWidth - 2 * panel::kMargin, 0);
  HyperLink = chnl::HyperLink::AddTo(node);
  HyperLink->color = panel::kTextPrimary;
  HyperLink->font_size = 24;
  HyperLink->fit_height = true;
  HyperLink->SetText(panel::FormText("AgrtForm", "HyperLink"));
  // Comes after SetText, because the modal is sized from the height the text node has by then.
  panel::FitModal(m, engine::ui::RectOf(node)->Height());
  node->SetLocalPosition(0, 0, 0);
  engine::Ref<AgrtForm> self(this);
  HyperLink->OnLinkClick.Add([self](const std::string& name) {
    if (self) self->OnLinkClick(name);
  });
  panel::AddAction(m, "RefuseBtn", panel::FormText("AgrtForm", "RefuseBtn"), panel::kNegative, 0, 2)
      ->onClick.Add([self] {
        if (self) self->RefuseClick();
      });
  AgreeBtn = panel::AddAction(m, "AgreeBtn", panel::FormText("AgrtForm", "AgreeBtn"), panel::kPositive, 1, 2);
}

void AgrtForm::SetAgree(Action action) {
  // Clearing first means a second call replaces the action, so one press cannot run two.
  AgreeBtn->onClick.RemoveAll();
  AgreeBtn->onClick.Add(std::move(action));
}

void AgrtForm::RefuseClick() { PlatGeneric::ExitApp(); }

void AgrtForm::OnLinkClick(const std::string& name) {
  auto it = urls.find(name);
  if (it != urls.end()) PlatGeneric::OpenUrl(it->second);
}

void QzrAgrtHandler::Init(const JsonValue& settings) {
  save_key = SettingText(settings, "save");
  PrivUrl = SettingText(settings, "priv");
  ServUrl = SettingText(settings, "serv");
  Back();
}

void QzrAgrtHandler::Call() {
  if (engine::Prefs::Store().GetInt(save_key, 0) == 1) {
    Back();
    return;
  }
  AgrtForm* form = OpenForm("AgrtForm");
  if (!form) {
    // Nothing is stored here, so the next call tries to show the form again.
    Back();
    return;
  }
  form->AppendUrl("privacy", PrivUrl);
  form->AppendUrl("service", ServUrl);
  engine::Ref<QzrAgrtHandler> self(this);
  engine::Ref<AgrtForm> shown(form);
  form->SetAgree([self, shown] {
    // A press counts only while the form it was set for is still the one on show.
    if (self && shown && self->agrt_form() == shown.Get()) self->CallHandle();
  });
}

void QzrAgrtHandler::CallHandle() {
  if (AgrtForm* form = agrt_form()) form->object()->SetActive(false);
  DestroyForm();
  engine::Prefs::Store().SetInt(save_key, 1);
  engine::Prefs::Store().Save();
  Back();
}

}  // namespace chnl
