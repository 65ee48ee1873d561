/*
 * Turns the service's reply into RecData entries, keeps those not known to be installed, and hands
 * them to RecForm when called. The form draws a new weighted order for each showing and fills its
 * rows with RecPage components. A row's button opens the entry's address through PlatGeneric,
 * which refuses addresses that are not http(s).
 */
#include "channel/Rec/QzrRecHandler.h"

#include <exception>

#include "channel/Base/LogTool.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Log.h"

namespace chnl {

std::shared_ptr<RecData> RecData::Parse(const JsonValue* value) {
  if (!HasMembers(value, {"url", "name", "icon", "code", "desc", "prio"}, "RecData")) return nullptr;
  try {
    auto entry = std::make_shared<RecData>();
    entry->url = TextOf(*value, "url");
    entry->name = TextOf(*value, "name");
    entry->icon = TextOf(*value, "icon");
    entry->code = TextOf(*value, "code");
    entry->desc = TextOf(*value, "desc");
    auto prio = ParseInt32(TextOf(*value, "prio"));
    // Thrown inside the try, so a bad "prio" ends in the same log line and null result as other
    // failures.
    if (!prio) throw JsonError("\"prio\" is not an integer");
    entry->prio = *prio;
    return entry;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("RecData.Parse: ") + e.what());
    return nullptr;
  }
}

void RecPage::Build(engine::Object* row) {
  auto* page = row->AddComponent<RecPage>();
  page->IconImage = panel::AddRowIcon(row);
  panel::AddRowTexts(row, "NameText", "DescText", true, 1);
  // The child names must match those given to AddRowTexts above, since the result of FindChild is
  // dereferenced at once.
  page->NameText = row->FindChild("NameText")->GetComponent<engine::ui::Text>();
  page->DescText = row->FindChild("DescText")->GetComponent<engine::ui::Text>();
  panel::AddPageButton(row, page, "DownBtn", panel::FormText("RecForm", "DownBtn"), 0, panel::kPositive,
                       &RecPage::DownClick);
}

void RecPage::Init(std::shared_ptr<RecData> entry) {
  data = std::move(entry);
  // With no entry the row keeps the texts it was built with, and DownClick does nothing.
  if (!data) return;
  panel::SetLine(NameText, data->name, 24);
  panel::SetLine(DescText, data->desc, 20);
  ShowIcon(this, IconLoader::Report::Error);
}

void RecPage::DownClick() {
  if (data) PlatGeneric::OpenUrl(data->url);
}

std::mt19937_64& RecForm::Random() {
  static std::mt19937_64 random{std::random_device{}()};
  return random;
}

RecForm::Entries RecForm::RandSort(const Entries& list, std::mt19937_64& random) {
  Entries left;
  std::vector<std::int64_t> weights;
  std::int64_t total = 0;
  for (const auto& entry : list) {
    // Null entries and weights of 0 or less are dropped here. From now on total equals the sum of
    // weights, and left and weights share their indexes.
    if (entry && entry->prio > 0) {
      left.push_back(entry);
      weights.push_back(entry->prio);
      total += entry->prio;
    }
  }
  Entries out;
  while (total > 0) {
    // Both ends of the distribution count, hence total - 1. With weights 3, 1, 2 r lies in 0 to 5;
    // r = 3 is not below 3, becomes 0, and 0 < 1 picks the second entry. The next round draws from
    // a total of 5. As r is below total, each round finds an entry and the outer loop ends.
    std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(random);
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (r < weights[i]) {
        out.push_back(left[i]);
        total -= weights[i];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
      r -= weights[i];
    }
  }
  return out;
}

void RecForm::OnCreate() { Build("RecForm", "RecPage", &RecPage::Build); }

void RecForm::ShowData(const Entries& list) {
  Fill<RecPage>(RandSort(list, Random()));
}

void QzrRecHandler::Init(const JsonValue& settings) {
  // Parse only appends, so the list is emptied before a new request.
  rec_datas_.clear();
  url = SettingText(settings, "url");
  StartGet(url + GameChnlQuery());
}

void QzrRecHandler::Parse(const std::string& text) {
  for (auto& entry : ParseEntries<RecData>(text, "QzrRecHandler")) {
    // Apps already on the device are not recommended; those it cannot tell are.
    if (PlatGeneric::CheckApp(entry->code) != 1) rec_datas_.push_back(std::move(entry));
  }
}

void QzrRecHandler::Call() { OpenList("RecForm", rec_datas_); }

}  // namespace chnl
