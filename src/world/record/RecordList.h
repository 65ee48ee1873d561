// A history of plain records held by value that only grows at its end (award, placing
// and news entries), with the written text of its save form kept beside it. A history
// is saved every month but changes a few times a season, and over a long game it
// outgrows everything else in the document: a save under a Json::TextScope hands over
// the kept text, extended by the entries appended since the last save, instead of
// packing every entry again.
//
// The entries are reached read-only; every change goes through the list, and every
// change other than an append drops the text, so the text is always the pack of the
// entries as they are. It depends only on the entries, whose Pack must depend only on
// their own fields.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "world/record/RecordTool.h"

template <typename T>
class RecordList {
 public:
  using Items = std::vector<T>;

  const Items& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  const T& back() const { return items_.back(); }
  typename Items::const_iterator begin() const { return items_.begin(); }
  typename Items::const_iterator end() const { return items_.end(); }

  // Appending keeps the text: the next save writes only the new entries.
  void Append(T item) { items_.push_back(std::move(item)); }
  template <typename... Args>
  void Emplace(Args&&... args) {
    items_.emplace_back(std::forward<Args>(args)...);
  }
  void Reserve(std::size_t n) { items_.reserve(n); }
  void Clear() {
    items_.clear();
    Drop();
  }
  // Drops the first n entries.
  void EraseFront(std::size_t n) {
    if (n == 0) return;
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(std::min(n, items_.size())));
    Drop();
  }
  // Reads the list from the table's member (see RecordTool::ReadList).
  void Read(const JsonObject* table, std::string_view key) {
    RecordTool::ReadList(table, key, items_);
    Drop();
  }

  // The save form: the kept text under a Json::TextScope, else the tree.
  JsonValue PackValue() const {
    if (Json::TextScope::Open()) return JsonValue::Written(Text());
    auto array = JsonArray::Make();
    array->Reserve(items_.size());
    for (const T& item : items_) array->Add(JsonValue(item.Pack()));
    return JsonValue(std::move(array));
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

  // The written text of the list, brought up to date.
  JsonTextPtr Text() const {
    Written();
    return text_;
  }
  // The same, valid until the list changes: no owner taken for a text that is copied at once.
  std::string_view Written() const {
    if (!text_) {
      text_ = std::make_shared<std::string>("[]");
      written_ = 0;
    }
    if (written_ == items_.size()) return *text_;
    // A copy of the list or a save still holding the text keeps it as it was.
    if (text_.use_count() > 1) text_ = std::make_shared<std::string>(*text_);
    std::string& text = *text_;
    text.pop_back();  // the closing bracket
    {
      Json::TextOut out(text);
      for (; written_ < items_.size(); ++written_) {
        if (written_ > 0) out.Put(", ");
        Json::TextWriter item(out);
        Json::AddPack(item, items_[written_]);
      }
      out.Put(']');
    }
    return *text_;
  }

 private:
  void Drop() {
    text_.reset();
    written_ = 0;
  }

  Items items_;
  // The text of the first written_ entries, or none.
  mutable std::shared_ptr<std::string> text_;
  mutable std::size_t written_ = 0;
};
