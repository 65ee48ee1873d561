/*
 * Stores a news entry as a language key with its arguments and builds the readable text only when
 * ToString is called, so the wording comes from the language data at that moment.
 */
#include "world/record/NoteData.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include <algorithm>

#include "framework/DataTool.h"
#include "framework/JsonOut.h"

void NoteData::Init(int time, std::string desc, std::vector<std::string> args) {
  time_ = time;
  desc_ = std::move(desc);
  args_ = std::move(args);
}

void NoteData::Init(const JsonObject* table) {
  // Without a table the entry keeps the values it had.
  if (!table) return;
  DataTool::Parse(table, "time", time_, 0);
  DataTool::Parse(table, "desc", desc_, std::string_view{});
  DataTool::Parse(table, "args", &args_);
}

JsonObjectPtr NoteData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void NoteData::PackTo(W& w) const {
  w.Put("time", time_);
  w.Put("desc", desc_);
  DataTool::EncodeTo(w, "args", args_);
}
template void NoteData::PackTo(Json::TreeWriter&) const;
template void NoteData::PackTo(Json::TextWriter&) const;

std::string NoteData::ToString() const {
  // The time is a decimal yyyymmdd number: 20300405 gives "2030", "4" and "5", with no leading
  // zeros.
  const std::vector<std::string> date = {std::to_string(time_ / 10000), std::to_string(time_ / 100 % 100),
                                         std::to_string(time_ % 100)};
  std::string text = DescribeTool::Format(LanguageTool::Get("TimeDesc"), date);
  text += "\n";
  // Only nine arguments fit the news formats.
  std::vector<std::string> args(args_.begin(), args_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(args_.size(), 9)));
  // Works on the shortened copy, so with twelve arguments the first nine are shown and all twelve
  // stay stored and saved.
  text += DescribeTool::GetInfoDesc(desc_, args);
  return text;
}
