// The records of one holder by id (its award or placing record of each competition),
// with the written text of their save form kept beside them, as RecordList keeps a
// list's. A holder's records change a few times a season, so a save under a
// Json::TextScope writes the kept text and touches no record; after a change the text
// is written again, the records that did not change copied from the text they had (a
// record is never removed but with all the others, so each keeps its place), the
// others packed from the text their own entries keep.
//
// Records are reached read-only; every change goes through the map and drops the
// text. The text depends only on the records, whose Pack must depend only on their
// own fields.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Json.h"
#include "framework/Ordered.h"
#include "world/record/RecordTool.h"

template <typename T>
class RecordMap {
 public:
  using Map = OrderedMap<int, T>;

  const Map& map() const { return map_; }
  std::size_t Size() const { return map_.Size(); }
  bool Empty() const { return map_.Empty(); }
  bool Has(int id) const { return map_.Has(id); }
  const T* Find(int id) const { return map_.Find(id); }
  std::vector<int> Keys() const { return map_.Keys(); }
  typename Map::const_iterator begin() const { return map_.begin(); }
  typename Map::const_iterator end() const { return map_.end(); }

  // Adds the record or replaces the one of its id.
  void Set(int id, T record) {
    Changed(map_.IndexOf(id));
    map_.Set(id, std::move(record));
  }
  // Calls change with the record of the id, if there is one; false when there is none.
  template <typename Fn>
  bool Change(int id, Fn&& change) {
    T* record = map_.Find(id);
    if (!record) return false;
    Changed(map_.IndexOf(id));
    std::forward<Fn>(change)(*record);
    return true;
  }
  void Clear() {
    map_.Clear();
    Drop();
  }
  // Reads the map from the table's member (see RecordTool::ReadMap).
  void Read(const JsonObject* table, std::string_view key) {
    RecordTool::ReadMap(table, key, map_);
    Drop();
  }

  // The save form: the kept text under a Json::TextScope, else the tree.
  JsonValue PackValue() const {
    if (Json::TextScope::Open()) return JsonValue::Written(Text());
    return JsonValue(Tree());
  }
  void Write(JsonObject& table, std::string_view key) const { table.Set(key, PackValue()); }
  template <typename W>
    requires requires { W::kWritesText; }
  void Write(W& w, std::string_view key) const {
    RecordTool::WriteKept(w, key, *this);
  }
  // A name written in the code: the text writer copies it in place.
  template <typename W, std::size_t N>
    requires requires { W::kWritesText; }
  void Write(W& w, const char (&key)[N]) const {
    RecordTool::WriteKept(w, key, *this);
  }

  // The written text of the map, brought up to date.
  JsonTextPtr Text() const {
    Written();
    return text_;
  }
  // The same, valid until the map changes: no owner taken for a text that is copied at once.
  std::string_view Written() const {
    if (text_ && !stale_) return *text_;
    // Written straight, the records' entries handing over their own kept text, into a
    // buffer reused from one map to the next; the kept text takes just its size.
    const Json::TextScope scope;
    thread_local std::string buffer;
    buffer.clear();
    const std::string* const old = text_.get();
    std::vector<std::size_t> starts;
    starts.reserve(map_.Size());
    {
      Json::TextOut out(buffer);
      out.Put('{');
      std::size_t i = 0;
      for (const auto& [id, record] : map_) {
        if (i > 0) out.Put(", ");
        starts.push_back(out.Size());
        if (old && i < starts_.size() && std::find(changed_.begin(), changed_.end(), i) == changed_.end()) {
          // A member runs to the separator before the next, the last to the closing brace.
          const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 2 : old->size() - 1;
          out.Put(std::string_view(*old).substr(starts_[i], end - starts_[i]));
        } else {
          Json::TextWriter member(out);
          Json::PutPack(member, id, record);
        }
        ++i;
      }
      out.Put('}');
    }
    text_ = std::make_shared<const std::string>(buffer);
    starts_ = std::move(starts);
    changed_.clear();
    stale_ = false;
    return *text_;
  }

 private:
  JsonObjectPtr Tree() const {
    auto object = JsonObject::Make();
    object->Reserve(map_.Size());
    for (const auto& [id, record] : map_) object->AppendUnique(std::to_string(id), JsonValue(record.Pack()));
    return object;
  }
  // The record at a position of the order (or one added at the end, at the size) is
  // about to change: the text is written again, that record's member afresh.
  void Changed(std::size_t at) {
    if (!text_) return;
    stale_ = true;
    if (at >= starts_.size()) return;
    // Past a few changes the whole text is written afresh rather than looked through.
    if (changed_.size() >= kChangesKept) return Drop();
    changed_.push_back(at);
  }
  void Drop() {
    text_.reset();
    starts_.clear();
    changed_.clear();
    stale_ = false;
  }

  static constexpr std::size_t kChangesKept = 8;

  Map map_;
  // The text of the map when it was last written (out of date while stale_), where each
  // record's member begins in it, and the positions of the records changed since.
  mutable JsonTextPtr text_;
  mutable std::vector<std::size_t> starts_;
  mutable std::vector<std::size_t> changed_;
  mutable bool stale_ = false;
};
