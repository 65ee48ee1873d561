#include "channel/Link/QzrLinkHandler.h"

#include <exception>

#include "channel/Base/LogTool.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Log.h"

namespace chnl {

std::shared_ptr<LinkData> LinkData::Parse(const JsonValue* value) {
  if (!HasMembers(value, {"name", "icon", "key"}, "LinkData")) return nullptr;
  try {
    auto entry = std::make_shared<LinkData>();
    entry->name = TextOf(*value, "name");
    entry->icon = TextOf(*value, "icon");
    entry->key = TextOf(*value, "key");
    entry->path = value->Has("path") ? TextOf(*value, "path") : std::string();
    return entry;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("LinkData.Parse: ") + e.what());
    return nullptr;
  }
}

void LinkPage::Build(engine::Object* row) {
  auto* page = row->AddComponent<LinkPage>();
  page->IconImage = panel::AddRowIcon(row);
  panel::AddRowTexts(row, "NameText", "KeyText", true, 2);
  page->NameText = row->FindChild("NameText")->GetComponent<engine::ui::Text>();
  page->KeyText = row->FindChild("KeyText")->GetComponent<engine::ui::Text>();
  panel::AddPageButton(row, page, "CopyBtn", panel::FormText("LinkForm", "CopyBtn"), 0, panel::kPositive,
                       &LinkPage::CopyClick);
  page->JumpObj = panel::AddPageButton(row, page, "JumpBtn", panel::FormText("LinkForm", "JumpBtn"), 1,
                                       panel::kNeutral, &LinkPage::JumpClick)
                      ->object();
}

void LinkPage::Init(std::shared_ptr<LinkData> entry) {
  data = std::move(entry);
  if (!data) return;
  panel::SetLine(NameText, data->name, 24);
  panel::SetLine(KeyText, data->key, 20);
  ShowIcon(this, IconLoader::Report::Info);
  JumpObj->SetActive(!data->path.empty());
}

void LinkPage::CopyClick() {
  if (data) PlatGeneric::CopyText(data->key);
}

// Jumping to another app has no counterpart on this platform.
void LinkPage::JumpClick() {
  if (data) PlatGeneric::JumpApp(data->path);
}

void LinkForm::OnCreate() { Build("LinkForm", "LinkPage", &LinkPage::Build); }

void LinkForm::ShowData(const std::vector<std::shared_ptr<LinkData>>& list) {
  Fill<LinkPage>(list);
}

void QzrLinkHandler::Init(const JsonValue& settings) {
  link_datas_.clear();
  url = SettingText(settings, "url");
  StartGet(url + GameChnlQuery());
}

void QzrLinkHandler::Parse(const std::string& text) {
  for (auto& entry : ParseEntries<LinkData>(text, "QzrLinkHandler")) link_datas_.push_back(std::move(entry));
}

void QzrLinkHandler::Call() { OpenList("LinkForm", link_datas_); }

}  // namespace chnl
