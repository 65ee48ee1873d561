// Save forms of collections of plain records held by value (award, placing and news
// entries): lists as arrays of their objects, maps by id as objects keyed by the id's
// decimal text. Reading empties the collection first; a list element that is not an
// object still adds an empty record, a map member whose name is no int is skipped.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/DataTool.h"
#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "framework/Ordered.h"

struct RecordTool {
  // Where a walk over the entries dated on or after date may start: past every entry
  // dated earlier when the dates never fall (searched from the end, where the entries of
  // a date to come are), else 0.
  template <typename T>
  static std::size_t FromDate(const std::vector<T>& items, bool in_order, int date) {
    if (!in_order) return 0;
    std::size_t at = items.size();
    while (at > 0 && items[at - 1].Date() >= date) --at;
    return at;
  }

  template <typename T>
  static void ReadList(const JsonObject* table, std::string_view key, std::vector<T>& list) {
    list.clear();
    const JsonValue* member = table ? table->Find(key) : nullptr;
    const JsonArray* array = member ? member->ArrayPtr() : nullptr;
    if (!array) return;
    list.reserve(array->Size());
    for (const JsonValue& v : *array) {
      T item;
      if (const JsonObject* obj = v.ObjectPtr()) item.Init(obj);
      list.push_back(std::move(item));
    }
  }

  template <typename T>
  static void WriteList(JsonObject& table, std::string_view key, const std::vector<T>& list) {
    auto array = JsonArray::Make();
    array->Reserve(list.size());
    for (const T& item : list) array->Add(JsonValue(item.Pack()));
    table.Set(key, JsonValue(std::move(array)));
  }

  template <typename T>
  static void ReadMap(const JsonObject* table, std::string_view key, OrderedMap<int, T>& dict) {
    dict.Clear();
    const JsonValue* member = table ? table->Find(key) : nullptr;
    const JsonObject* object = member ? member->ObjectPtr() : nullptr;
    if (!object) return;
    for (const auto& [name, v] : *object) {
      int id = 0;
      if (!DataTool::ParseInt(name, id)) continue;
      T item;
      if (const JsonObject* obj = v.ObjectPtr()) item.Init(obj);
      dict.Set(id, std::move(item));
    }
  }

  template <typename T>
  static void WriteMap(JsonObject& table, std::string_view key, const OrderedMap<int, T>& dict) {
    auto object = JsonObject::Make();
    object->Reserve(dict.Size());
    for (const auto& [id, item] : dict) object->AppendUnique(std::to_string(id), JsonValue(item.Pack()));
    table.Set(key, JsonValue(std::move(object)));
  }
  // A history that keeps its text (RecordList, RecordMap) against a writer (see
  // Json::TreeWriter): the text writer always takes the kept text, with its owner when
  // the text is held rather than copied, so that it stays as it was while held.
  template <typename W, typename Key, typename History>
  static void WriteKept(W& w, const Key& key, const History& history) {
    if constexpr (W::kWritesText) {
      w.Key(key);
      Json::TextOut& out = w.Out();
      const std::string_view text = history.Written();
      if (out.Holds(text.size())) [[unlikely]] {
        out.Put(history.Text());
      } else {
        out.Put(text);
      }
    } else {
      w.Put(key, history.PackValue());
    }
  }

  // The same as WriteMap against a writer.
  template <typename W, typename T>
    requires requires { W::kWritesText; }
  static void WriteMap(W& w, std::string_view key, const OrderedMap<int, T>& dict) {
    w.Object(key, [&dict](auto& members) {
      for (const auto& [id, item] : dict) Json::PutPack(members, id, item);
    });
  }
};
