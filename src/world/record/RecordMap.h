// The records of one holder by id (its award or placing record of each competition),
// with the written text of their save form kept beside them, as RecordList keeps a
// list's. A holder's records change a few times a season, so a save under a
// Json::TextScope writes the kept text and touches no record. The usual change, an
// entry appended to a record (Add) or a record added at the end, goes into the text
// at its place with the rest moved along; after any other change the text is written
// again, the records that did not change copied from the text they had (a record is
// never removed but with all the others, so each keeps its place), the others packed
// from the text their own entries keep.
//
// Records are reached read-only; every change goes through the map, which marks the
// text out of date. The text depends only on the records, whose Pack must depend only
// on their own fields.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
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
  // Appends an entry to the record of the id through its Add(args...), which adds it at
  // the end of the list the record's pack ends with (its Infos()) and changes nothing
  // else; false when there is none. The text takes that entry alone.
  template <typename... Args>
  bool Add(int id, Args&&... args) {
    const std::size_t at = map_.IndexOf(id);
    if (at >= map_.Size()) return false;
    T& record = map_.At(at).second;
    Grown(at, record.Infos().size());
    record.Add(std::forward<Args>(args)...);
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
    if (text_ && !stale_) [[likely]] return *text_;
    return Rewritten();
  }

 private:
  // The text brought up to date after a change.
  std::string_view Rewritten() const {
    if (text_ && changed_.empty() && Spliced()) return *text_;
    // Written straight, the records' entries handing over their own kept text, into a
    // buffer reused from one map to the next; the kept text takes just its size.
    const Json::TextScope scope;
    thread_local std::string buffer;
    buffer.clear();
    const std::string* const old = text_.get();
    std::vector<std::size_t> starts;
    starts.reserve(map_.Size());
    auto fresh = [this](std::size_t i) {
      if (std::find(changed_.begin(), changed_.end(), i) != changed_.end()) return true;
      for (const Growth& g : grown_) {
        if (g.at == i) return true;
      }
      return false;
    };
    {
      Json::TextOut out(buffer);
      out.Put('{');
      std::size_t i = 0;
      for (const auto& [id, record] : map_) {
        if (i > 0) out.Put(", ");
        starts.push_back(out.Size());
        if (old && i < starts_.size() && !fresh(i)) {
          out.Put(std::string_view(*old).substr(starts_[i], MemberEnd(i) - starts_[i]));
        } else {
          Json::TextWriter member(out);
          Json::PutPack(member, id, record);
        }
        ++i;
      }
      out.Put('}');
    }
    text_ = std::make_shared<std::string>(buffer);
    starts_ = std::move(starts);
    changed_.clear();
    grown_.clear();
    stale_ = false;
    return *text_;
  }

  // A record whose list has grown by appends since the text was written, from the
  // given number of entries.
  struct Growth {
    std::size_t at;
    std::size_t from;
  };
  // Where the text inserts something: before the given place, that many characters
  // (the next ones of the inserted text, in order).
  struct Insert {
    std::size_t point;
    std::size_t size;
  };

  JsonObjectPtr Tree() const {
    auto object = JsonObject::Make();
    object->Reserve(map_.Size());
    for (const auto& [id, record] : map_) object->AppendUnique(std::to_string(id), JsonValue(record.Pack()));
    return object;
  }
  // The end of the member at a position of the text: a member runs to the separator
  // before the next, the last to the closing brace.
  std::size_t MemberEnd(std::size_t i) const {
    return i + 1 < starts_.size() ? starts_[i + 1] - 2 : text_->size() - 1;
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
  // The record at a position of the order is about to have entries appended to it, with
  // from entries now.
  void Grown(std::size_t at, std::size_t from) {
    if (!text_) return;
    stale_ = true;
    if (at >= starts_.size()) return;
    for (const Growth& g : grown_) {
      if (g.at == at) return;
    }
    grown_.push_back({at, from});
  }
  // Brings the text up to date when only entries were appended and records added at the
  // end: their text goes in at its places (the entries before the close of their list,
  // the records before the map's), the rest moved along, in place unless the text is
  // shared or too short. False, with nothing done, when a member's text does not end
  // with its list as the record's pack does.
  bool Spliced() const {
    std::string& text = *text_;
    const std::size_t size = text.size();
    thread_local std::string added;
    thread_local std::vector<Insert> inserts;
    thread_local std::vector<std::size_t> starts;
    added.clear();
    inserts.clear();
    starts.clear();
    std::sort(grown_.begin(), grown_.end(), [](const Growth& a, const Growth& b) { return a.at < b.at; });
    {
      const Json::TextScope scope;
      Json::TextOut out(added);
      for (const Growth& g : grown_) {
        // The member ends with its list and the record's close: "]}".
        const std::size_t point = MemberEnd(g.at) - 2;
        if (text.compare(point, 2, "]}") != 0 || (g.from == 0) != (text[point - 1] == '[')) return false;
        const std::size_t begin = out.Size();
        const auto& infos = map_.At(g.at).second.Infos();
        for (std::size_t j = g.from; j < infos.size(); ++j) {
          if (j > 0) out.Put(", ");
          Json::TextWriter entry(out);
          Json::AddPack(entry, infos[j]);
        }
        inserts.push_back({point, out.Size() - begin});
      }
      if (starts_.size() < map_.Size()) {
        const std::size_t begin = out.Size();
        for (std::size_t i = starts_.size(); i < map_.Size(); ++i) {
          if (i > 0) out.Put(", ");
          starts.push_back(out.Size() - begin);
          const auto& [id, record] = map_.At(i);
          Json::TextWriter member(out);
          Json::PutPack(member, id, record);
        }
        inserts.push_back({size - 1, out.Size() - begin});
      }
    }
    const std::size_t grown = added.size();
    if (text_.use_count() > 1 || text.capacity() < size + grown) {
      // A copy, with room for the next few entries: a save may still hold the text.
      auto copy = std::make_shared<std::string>();
      const std::size_t need = size + grown;
      copy->reserve(need + std::max<std::size_t>(need / 8, kRoom));
      std::size_t from = 0;
      std::size_t taken = 0;
      for (const Insert& in : inserts) {
        copy->append(text, from, in.point - from);
        copy->append(added, taken, in.size);
        from = in.point;
        taken += in.size;
      }
      copy->append(text, from, std::string::npos);
      text_ = std::move(copy);
    } else {
      // From the back, each run of the old text moved once, by what goes in before it.
      text.resize(size + grown);
      char* const data = text.data();
      std::size_t end = size;
      std::size_t shift = grown;
      for (std::size_t k = inserts.size(); k-- > 0;) {
        const Insert& in = inserts[k];
        std::memmove(data + in.point + shift, data + in.point, end - in.point);
        shift -= in.size;
        std::memcpy(data + in.point + shift, added.data() + shift, in.size);
        end = in.point;
      }
    }
    std::size_t shift = 0;
    std::size_t g = 0;
    for (std::size_t i = 0; i < starts_.size(); ++i) {
      starts_[i] += shift;
      if (g < grown_.size() && grown_[g].at == i) shift += inserts[g++].size;
    }
    for (const std::size_t at : starts) starts_.push_back(size - 1 + shift + at);
    grown_.clear();
    stale_ = false;
    return true;
  }
  void Drop() {
    text_.reset();
    starts_.clear();
    changed_.clear();
    grown_.clear();
    stale_ = false;
  }

  static constexpr std::size_t kChangesKept = 8;
  // The least room a text copied to take entries is given for the next ones: a few of
  // them.
  static constexpr std::size_t kRoom = 256;

  Map map_;
  // The text of the map when it was last written (out of date while stale_), where each
  // record's member begins in it, the positions of the records changed since and those
  // of the records grown since.
  mutable std::shared_ptr<std::string> text_;
  mutable std::vector<std::size_t> starts_;
  mutable std::vector<std::size_t> changed_;
  mutable std::vector<Growth> grown_;
  mutable bool stale_ = false;
};
