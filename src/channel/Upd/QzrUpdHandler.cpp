/*
 * Fetches the version data, decides whether an update is due and builds the panel that offers it.
 * Init starts the request, Parse keeps the reply as upd_data, and Call compares it with the
 * installed version and opens a form. The forms build their widgets in OnCreate, and ShowData
 * fills them afterwards. With no usable reply, no update to show or a form that can't be opened,
 * Call reports back at once.
 */
#include "channel/Upd/QzrUpdHandler.h"

#include <exception>
#include <vector>

#include "channel/Base/ListForm.h"
#include "channel/Base/LogTool.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace chnl {

std::shared_ptr<UpdData> UpdData::Parse(const JsonValue* value) {
  if (!HasMembers(value, {"min_ver", "max_ver", "upd_url"}, "UpdData")) return nullptr;
  try {
    auto data = std::make_shared<UpdData>();
    data->ver_min = TextOf(*value, "min_ver");
    data->ver_max = TextOf(*value, "max_ver");
    data->upd_url = TextOf(*value, "upd_url");
    data->ver_now = AppEnv::Version();
    return data;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UpdData.Parse: ") + e.what());
    return nullptr;
  }
}

bool UpdData::Newer(const std::string& ref, const std::string& now) {
  auto parts = [](const std::string& version) {
    std::vector<std::string> out(1);
    for (char c : version) {
      if (c == '.') out.emplace_back();
      else out.back().push_back(c);
    }
    return out;
  };
  const auto a = parts(ref), b = parts(now);
  if (a.size() < 3 || b.size() < 3) return false;
  std::int32_t x[3], y[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const auto p = ParseInt32(a[i]), q = ParseInt32(b[i]);
    if (!p || !q) return false;
    x[i] = *p;
    y[i] = *q;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (x[i] != y[i]) return x[i] > y[i];
  }
  return false;
}

void UpdForm::Build(const char* form, bool closable) {
  form_ = form;
  engine::Ref<UpdForm> self(this);
  // Looks CloseBtn up when it runs, because NupdForm::OnCreate sets that pointer only after Build
  // has returned.
  modal_ = panel::MakeModal(object(), panel::FormText(form, "Title"), closable, [self]() -> engine::ui::Button* {
    auto* n = dynamic_cast<NupdForm*>(self.Get());
    return n ? n->CloseBtn : nullptr;
  });
  auto* info = panel::AddText(modal_.content, "Info", "", 24, panel::kTextPrimary, engine::ui::TextAlign::Left,
                              panel::kPanelWidth - 2 * panel::kMargin, 0, 0, 0);
  info->fit_height = true;
  // A closable form puts UpdBtn in slot 1 of two and leaves slot 0 for CloseBtn; otherwise UpdBtn
  // takes slot 0 of one.
  const int count = closable ? 2 : 1;
  panel::AddAction(modal_, "UpdBtn", panel::FormText(form, "UpdBtn"), panel::kPositive, count - 1, count)
      ->onClick.Add([self] {
        if (self) self->UpdClick();
      });
}

void UpdForm::ShowData(std::shared_ptr<const UpdData> upd) {
  data = std::move(upd);
  engine::Object* node = modal_.content ? modal_.content->FindChild("Info") : nullptr;
  auto* info = node ? node->GetComponent<engine::ui::Text>() : nullptr;
  if (!info) return;
  info->SetText(data ? LogTool::Format(panel::FormText(form_, "Info"), {data->VerNow(), data->VerNew()}) : "");
  const float h = engine::ui::RectOf(node)->Height();
  panel::FitModal(modal_, h);
  node->SetLocalPosition(0, 0, 0);
}

void UpdForm::UpdClick() {
  if (data) PlatGeneric::OpenUrl(data->upd_url);
}

void FupdForm::OnCreate() { Build("FupdForm", false); }

void NupdForm::OnCreate() {
  Build("NupdForm", true);
  CloseBtn = panel::AddAction(modal_, "CloseBtn", panel::FormText("NupdForm", "CloseBtn"), panel::kNeutral, 0, 2);
}

void NupdForm::SetClose(Action action) {
  if (!CloseBtn) return;
  // Drops earlier actions, so a click runs only the latest one.
  CloseBtn->onClick.RemoveAll();
  CloseBtn->onClick.Add(std::move(action));
}

void QzrUpdHandler::Init(const JsonValue& settings) {
  url = SettingText(settings, "url");
  save = SettingText(settings, "save");
  StartGet(url + GameChnlQuery());
}

void QzrUpdHandler::Parse(const std::string& text) {
  try {
    JsonValue reply = JsonTool::jsonDecode(text);
    const JsonValue* data = reply.Find("data");
    if (!data || !data->IsTable()) return;
    // A reply lacking members sets upd_data to null, while one without a data table leaves it
    // unchanged.
    upd_data = UpdData::Parse(data);
  } catch (const std::exception& e) {
    LogTool::Error(std::string("QzrUpdHandler.Parse: ") + e.what());
  }
}

void QzrUpdHandler::Call() {
  if (!upd_data) {
    Back();
    return;
  }
  engine::PrefStore& prefs = engine::Prefs::Store();
  // Must be read before the new version is stored; afterwards it would be false each time and
  // NupdForm would never open.
  const bool unseen = prefs.GetString(save) != upd_data->ver_max;
  if (unseen) {
    prefs.SetString(save, upd_data->ver_max);
    prefs.Save();
  }
  // Tested first and without `unseen`, so a forced update shows on each call, not once per
  // version.
  if (upd_data->ForceUpd()) {
    // Never reports back: the step that called it stays open for the rest of the run.
    if (FupdForm* form = OpenForm<FupdForm>("FupdForm")) {
      form->ShowData(upd_data);
      return;
    }
  } else if (unseen && upd_data->NeedUpd()) {
    if (NupdForm* form = OpenForm<NupdForm>("NupdForm")) {
      form->SetClose(CloseAction());
      form->ShowData(upd_data);
      return;
    }
  }
  Back();
}

}  // namespace chnl
