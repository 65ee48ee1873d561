/*
 * Fetches the entries at Init, keeps them as shared objects and shows them as rows with a copy and
 * a look-up button. Parse fills cred_datas_ when the reply arrives, and Call opens the form with
 * what the list holds by then. The rows share the entries with the handler.
 */
#include "channel/Cred/QzrCredHandler.h"

#include <exception>

#include "channel/Base/LogTool.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Http.h"
#include "engine/Log.h"

namespace chnl {

std::shared_ptr<CredData> CredData::Parse(const JsonValue* value) {
  if (!HasMembers(value, {"id", "name", "val", "url"}, "CredData")) return nullptr;
  try {
    auto entry = std::make_shared<CredData>();
    auto id = ParseInt32(TextOf(*value, "id"));
    // The throw ends in the catch below, so a bad id is logged and gives null like other failures.
    if (!id) throw JsonError("\"id\" is not an integer");
    entry->id = *id;
    entry->name = TextOf(*value, "name");
    entry->val = TextOf(*value, "val");
    entry->url = TextOf(*value, "url");
    return entry;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("CredData.Parse: ") + e.what());
    return nullptr;
  }
}

// Makes the row's parts once. The names looked up here must match those passed to AddRowTexts, as
// the results are used without a null test.
void CredPage::Build(engine::Object* row) {
  auto* page = row->AddComponent<CredPage>();
  panel::AddRowTexts(row, "NameText", "ValText", false, 2);
  page->NameText = row->FindChild("NameText")->GetComponent<engine::ui::Text>();
  page->ValText = row->FindChild("ValText")->GetComponent<engine::ui::Text>();
  panel::AddPageButton(row, page, "CopyBtn", panel::FormText("CredForm", "CopyBtn"), 0, panel::kPositive,
                       &CredPage::CopyClick);
  page->SeekObj = panel::AddPageButton(row, page, "SeekBtn", panel::FormText("CredForm", "SeekBtn"), 1,
                                       panel::kNeutral, &CredPage::SeekClick)
                      ->object();
}

void CredPage::Init(std::shared_ptr<CredData> entry) {
  data = std::move(entry);
  // A null entry leaves the texts as they were, and both clicks then do nothing.
  if (!data) return;
  panel::SetLine(NameText, data->name, 24);
  panel::SetLine(ValText, data->val, 20);
  // The look-up button shows only for an entry that has an address.
  SeekObj->SetActive(!data->url.empty());
}

void CredPage::SeekClick() {
  if (data) PlatGeneric::OpenUrl(data->url);
}

void CredPage::CopyClick() {
  if (data) PlatGeneric::CopyText(data->val);
}

void CredForm::OnCreate() { Build("CredForm", "CredPage", &CredPage::Build); }

void CredForm::ShowData(const std::vector<std::shared_ptr<CredData>>& list) {
  Fill<CredPage>(list);
}

void QzrCredHandler::Init(const JsonValue& settings) {
  // Emptied first because Parse appends; a repeated Init would otherwise keep the earlier entries
  // too. After a failed request the list stays empty.
  cred_datas_.clear();
  url = SettingText(settings, "url");
  // Without a facade the query carries game 0 and an empty country. Game 12 in "CN" gives
  // "?game_id=12&cnty_id=CN".
  const int game = chnl_ctrl ? chnl_ctrl->Game() : 0;
  const std::string cnty = chnl_ctrl ? chnl_ctrl->Cnty() : std::string();
  // The country comes from a server reply or the locale: encoded, so it stays one value.
  StartGet(url + "?game_id=" + std::to_string(game) + "&cnty_id=" + engine::HttpClient::UrlEncode(cnty));
}

void QzrCredHandler::Parse(const std::string& text) {
  for (auto& entry : ParseEntries<CredData>(text, "QzrCredHandler")) cred_datas_.push_back(std::move(entry));
}

void QzrCredHandler::Call() { OpenList("CredForm", cred_datas_); }

}  // namespace chnl
