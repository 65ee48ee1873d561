// The records of one holder by id (its award or placing record of each competition),
// with the written text of their save form kept beside them, as RecordList keeps a
// list's. A holder's records change a few times a season, so a save under a
// Json::TextScope writes the kept text and touches no record; a change packs the
// records again, each from the text its own entries keep.
//
// Records are reached read-only; every change goes through the map and drops the
// text. The text depends only on the records, whose Pack must depend only on their
// own fields.
#pragma once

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
    map_.Set(id, std::move(record));
    Drop();
  }
  // Calls change with the record of the id, if there is one; false when there is none.
  template <typename Fn>
  bool Change(int id, Fn&& change) {
    T* record = map_.Find(id);
    if (!record) return false;
    Drop();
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
    if (text_) return *text_;
    // Written straight, the records' entries handing over their own kept text, into a
    // buffer reused from one map to the next; the kept text takes just its size.
    const Json::TextScope scope;
    thread_local std::string buffer;
    buffer.clear();
    {
      Json::TextOut out(buffer);
      out.Put('{');
      Json::TextWriter members(out);
      for (const auto& [id, record] : map_) Json::PutPack(members, id, record);
      out.Put('}');
    }
    text_ = std::make_shared<const std::string>(buffer);
    return *text_;
  }

 private:
  JsonObjectPtr Tree() const {
    auto object = JsonObject::Make();
    object->Reserve(map_.Size());
    for (const auto& [id, record] : map_) object->AppendUnique(std::to_string(id), JsonValue(record.Pack()));
    return object;
  }
  void Drop() { text_.reset(); }

  Map map_;
  mutable JsonTextPtr text_;
};
