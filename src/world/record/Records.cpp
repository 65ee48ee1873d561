// Save forms of the honour and placing records.
#include <algorithm>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"
#include "world/record/GAwardData.h"
#include "world/record/GPrizeData.h"
#include "world/record/WAwardData.h"
#include "world/record/RecordTool.h"
#include "world/record/WPrizeData.h"

namespace {

// Looked up by id on each call rather than kept, so a record stores just the id; the callers below
// test the result for null before they read a row.
const AwardItem* AwardRow(int id) { return ConfManager::Instance().AwardItem1s.Find(id); }
const MatchItem* MatchRow(int id) { return ConfManager::Instance().MatchItems.Find(id); }

}  // namespace

void WAwardInfo::Init(const JsonObject* table) {
  // A null table leaves the record as it was; the same guard opens the other Init(table) methods
  // here.
  if (!table) return;
  DataTool::Parse(table, "date", date_, 0);
  DataTool::Parse(table, "rank", rank_, 0);
  DataTool::Parse(table, "impact", impact_, 0);
}

JsonObjectPtr WAwardInfo::Pack() const {
  return Json::Tree(*this);
}

// Sets the names and order of the saved members once for both writers. The names must match those
// Init reads, or a saved value would not be found again.
template <typename W>
void WAwardInfo::PackTo(W& w) const {
  w.Put("date", date_);
  w.Put("rank", rank_);
  w.Put("impact", impact_);
}
// The template's body is in this source file, so code elsewhere can link only against the writer
// types instantiated here; a further writer type needs its own line.
template void WAwardInfo::PackTo(Json::TreeWriter&) const;
template void WAwardInfo::PackTo(Json::TextWriter&) const;

void WAwardData::Init(int id, int date, int rank, int impact) {
  infos_.Clear();
  // Add can lower this flag but not raise it, so it is set again before the first entry of the new
  // history goes in.
  in_order_ = true;
  id_ = id;
  Add(date, rank, impact);
}

void WAwardData::Add(int date, int rank, int impact) {
  // Must run before the append, while back() is still the previous win. Equal dates keep the
  // order, and one earlier date ends it: after 20300101 and 20310101, adding 20300601 gives false,
  // and a later 20320101 leaves it false until an Init sets the flag anew.
  in_order_ = in_order_ && (infos_.empty() || infos_.back().Date() <= date);
  WAwardInfo info;
  info.Init(date, rank, impact);
  infos_.Append(info);
}

void WAwardData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "id", id_, 0);
  infos_.Read(table, "infos");
  // The flag is not part of the saved form, so it is worked out from the entries just read. The
  // strict comparison lets equal dates pass, as Add does, and an empty list counts as sorted.
  in_order_ = std::is_sorted(infos_.begin(), infos_.end(),
                             [](const WAwardInfo& a, const WAwardInfo& b) { return a.Date() < b.Date(); });
}

JsonObjectPtr WAwardData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void WAwardData::PackTo(W& w) const {
  w.Put("id", id_);
  infos_.Write(w, "infos");
}
template void WAwardData::PackTo(Json::TreeWriter&) const;
template void WAwardData::PackTo(Json::TextWriter&) const;

const AwardItem* WAwardData::Conf() const { return AwardRow(id_); }
// Without a row the name is empty, and the kind and date below are 0.
std::string WAwardData::Name() const { return Conf() ? Conf()->name : std::string(); }
int WAwardData::Kind() const { return Conf() ? Conf()->kind : 0; }
// The date in the award's row, not that of a win; those are in the entries.
int WAwardData::Date() const { return Conf() ? Conf()->date : 0; }

void GAwardInfo::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "date", date_, 0);
  DataTool::Parse(table, "datas", &datas_);
}

JsonObjectPtr GAwardInfo::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void GAwardInfo::PackTo(W& w) const {
  w.Put("date", date_);
  DataTool::EncodeTo(w, "datas", datas_);
}
template void GAwardInfo::PackTo(Json::TreeWriter&) const;
template void GAwardInfo::PackTo(Json::TextWriter&) const;

void GAwardData::Add(int date, const std::vector<int>& datas) {
  GAwardInfo info;
  info.Init(date, datas);
  // Moved because the entry carries its own list of ints. No date order is tracked here, unlike in
  // WAwardData::Add.
  infos_.Append(std::move(info));
}

void GAwardData::Init(const JsonObject* table) {
  if (!table) return;
  infos_.Clear();
  DataTool::Parse(table, "id", id_, 0);
  infos_.Read(table, "infos");
}

JsonObjectPtr GAwardData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void GAwardData::PackTo(W& w) const {
  w.Put("id", id_);
  infos_.Write(w, "infos");
}
template void GAwardData::PackTo(Json::TreeWriter&) const;
template void GAwardData::PackTo(Json::TextWriter&) const;

const AwardItem* GAwardData::Conf() const { return AwardRow(id_); }
std::string GAwardData::Name() const { return Conf() ? Conf()->name : std::string(); }
int GAwardData::Kind() const { return Conf() ? Conf()->kind : 0; }
int GAwardData::Date() const { return Conf() ? Conf()->date : 0; }

void WPrizeInfo::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "date", date_, 0);
  DataTool::Parse(table, "rank", rank_, 0);
  DataTool::Parse(table, "score", score_, 0);
  DataTool::Parse(table, "impact", impact_, 0);
}

JsonObjectPtr WPrizeInfo::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void WPrizeInfo::PackTo(W& w) const {
  w.Put("date", date_);
  w.Put("rank", rank_);
  w.Put("score", score_);
  w.Put("impact", impact_);
}
template void WPrizeInfo::PackTo(Json::TreeWriter&) const;
template void WPrizeInfo::PackTo(Json::TextWriter&) const;

void WPrizeData::Init(int id, int date, int rank, int score, int impact) {
  infos_.Clear();
  in_order_ = true;
  id_ = id;
  Add(date, rank, score, impact);
}

void WPrizeData::Add(int date, int rank, int score, int impact) {
  // Works for years as well as full dates, since the values are just compared, but one history
  // must not mix the two: 2034 after 20300101 would count as a fall.
  in_order_ = in_order_ && (infos_.empty() || infos_.back().Date() <= date);
  WPrizeInfo info;
  info.Init(date, rank, score, impact);
  infos_.Append(info);
}

void WPrizeData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "id", id_, 0);
  infos_.Read(table, "infos");
  in_order_ = std::is_sorted(infos_.begin(), infos_.end(),
                             [](const WPrizeInfo& a, const WPrizeInfo& b) { return a.Date() < b.Date(); });
}

JsonObjectPtr WPrizeData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void WPrizeData::PackTo(W& w) const {
  w.Put("id", id_);
  infos_.Write(w, "infos");
}
template void WPrizeData::PackTo(Json::TreeWriter&) const;
template void WPrizeData::PackTo(Json::TextWriter&) const;

// Placings take their row from the match table, where the award records use the award table.
const MatchItem* WPrizeData::Conf() const { return MatchRow(id_); }
std::string WPrizeData::Name() const { return Conf() ? Conf()->name : std::string(); }
int WPrizeData::Kind() const { return Conf() ? Conf()->kind : 0; }

void GPrizeInfo::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "date", date_, 0);
  DataTool::Parse(table, "datas", &datas_);
}

JsonObjectPtr GPrizeInfo::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void GPrizeInfo::PackTo(W& w) const {
  w.Put("date", date_);
  DataTool::EncodeTo(w, "datas", datas_);
}
template void GPrizeInfo::PackTo(Json::TreeWriter&) const;
template void GPrizeInfo::PackTo(Json::TextWriter&) const;

void GPrizeData::Add(int date, const std::vector<int>& datas) {
  GPrizeInfo info;
  info.Init(date, datas);
  infos_.Append(std::move(info));
}

// Collects the run of entries at the end that share the last entry's date, newest first. The
// pointers refer to entries inside infos_, not to copies, so they must not be kept across an Add
// or Init.
std::vector<const GPrizeInfo*> GPrizeData::Lasts() const {
  std::vector<const GPrizeInfo*> list;
  if (infos_.empty()) return list;
  const int date = infos_.back().Date();
  // The test comes before the decrement, so the unsigned index reaches 0 without wrapping.
  for (std::size_t i = infos_.size(); i-- > 0;) {
    // Stops at the first other date: 2030, 2034, 2034 gives entries 2 and 1, while 2034, 2030,
    // 2034 gives just entry 2.
    if (infos_[i].Date() != date) break;
    list.push_back(&infos_[i]);
  }
  return list;
}

void GPrizeData::Init(const JsonObject* table) {
  if (!table) return;
  // Comes after the null check, so a null table keeps the old history.
  infos_.Clear();
  DataTool::Parse(table, "id", id_, 0);
  infos_.Read(table, "infos");
}

JsonObjectPtr GPrizeData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void GPrizeData::PackTo(W& w) const {
  w.Put("id", id_);
  infos_.Write(w, "infos");
}
template void GPrizeData::PackTo(Json::TreeWriter&) const;
template void GPrizeData::PackTo(Json::TextWriter&) const;

const MatchItem* GPrizeData::Conf() const { return MatchRow(id_); }
std::string GPrizeData::Name() const { return Conf() ? Conf()->name : std::string(); }
int GPrizeData::Kind() const { return Conf() ? Conf()->kind : 0; }
