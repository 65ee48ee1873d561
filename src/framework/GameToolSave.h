// The save tree: how saved objects write their saved children into their own JSON
// object in Pack and read them back in Init. One object is its Pack; lists and sets
// are arrays of Packs; maps are objects whose member names are the keys (an int key
// in decimal) and whose values are the Packs.
//
// Collections hold their elements through an owning pointer (std::unique_ptr or
// std::shared_ptr) or a raw pointer the owner manages; the reading forms make every
// element with the factory the caller passes, so the owner decides how an element is
// built (units with their root). Nothing is reported or logged: a missing table or
// member, or one of the wrong kind, reads as an empty collection, no change or none.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/DataTool.h"
#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "framework/Ordered.h"
#include "framework/SaveData.h"

// The factory of one saved element; it may give none, which then adds nothing.
template <typename T>
using GameInstnsEvent = std::function<std::unique_ptr<T>()>;

namespace GameTool {

namespace save_detail {

template <typename T>
concept Saved = std::derived_from<T, SaveData>;

// The saved object an element holder points at (null for an empty holder).
template <typename P>
auto Target(const P& p) {
  if constexpr (std::is_pointer_v<P>) {
    return p;
  } else {
    return p.get();
  }
}
template <typename P>
auto TargetMut(P& p) {
  if constexpr (std::is_pointer_v<P>) {
    return p;
  } else {
    return p.get();
  }
}

inline JsonValue PackOf(const SaveData* s) { return s ? JsonValue(s->Pack()) : JsonValue(); }

// Makes an element with the factory and reads it from the value when that is an object.
template <typename P, typename F>
P Make(F& func, const JsonValue& value) {
  P element(func());
  if (SaveData* s = TargetMut(element)) {
    if (auto* obj = value.ObjectPtr()) s->Init(obj);
  }
  return element;
}

template <typename C, typename F>
void FillList(const JsonArray* array, F& func, C& list) {
  if (!array) return;
  using P = typename C::value_type;
  for (auto& item : *array) {
    P element = Make<P>(func, item);
    if (!Target(element)) continue;
    if constexpr (requires { list.push_back(std::move(element)); }) {
      list.push_back(std::move(element));
    } else {
      list.insert(std::move(element));
    }
  }
}

template <typename K>
bool KeyOf(const std::string& name, K& out) {
  if constexpr (std::is_same_v<K, int>) {
    return DataTool::ParseInt(name, out);
  } else {
    out = name;
    return true;
  }
}

template <typename M, typename F>
void FillMap(const JsonObject* table, F& func, M& dict) {
  if (!table) return;
  using K = std::remove_cvref_t<decltype(std::declval<typename M::iterator>()->first)>;
  using P = std::remove_cvref_t<decltype(std::declval<typename M::iterator>()->second)>;
  for (auto& [name, item] : *table) {
    K key{};
    if (!KeyOf(name, key)) continue;
    P element = Make<P>(func, item);
    if (!Target(element)) continue;
    dict[key] = std::move(element);
  }
}

inline const JsonArray* ArrayMember(const JsonObject* table, std::string_view key) {
  if (!table) return nullptr;
  const JsonValue* m = table->Find(key);
  return m ? m->ArrayPtr() : nullptr;
}
inline const JsonObject* ObjectMember(const JsonObject* table, std::string_view key) {
  if (!table) return nullptr;
  const JsonValue* m = table->Find(key);
  return m ? m->ObjectPtr() : nullptr;
}

template <typename C>
concept ListLike = requires(C c) {
  typename C::value_type;
  c.clear();
  c.begin();
} && !requires(C c) { c.begin()->second; };

template <typename C>
concept MapLike = requires(C c) {
  c.clear();
  c.begin()->first;
  c.begin()->second;
};

template <typename K>
std::string KeyText(const K& k) {
  if constexpr (std::is_integral_v<K>) {
    return std::to_string(k);
  } else {
    return std::string(k);
  }
}

}  // namespace save_detail

// ---- reading ----

// 1: reads info from the table.
template <save_detail::Saved T>
void Decode(const JsonObject* table, T* info) {
  if (table && info) info->Init(table);
}
template <save_detail::Saved T>
void Decode(const JsonObject* table, T& info) {
  Decode(table, &info);
}

// 2: info becomes a new T read from the table, or none without a table.
template <save_detail::Saved T>
void Decode(const JsonObject* table, std::unique_ptr<T>& info) {
  info.reset();
  if (!table) return;
  info = std::make_unique<T>();
  info->Init(table);
}
template <save_detail::Saved T>
void Decode(const JsonObject* table, std::shared_ptr<T>& info) {
  info.reset();
  if (!table) return;
  info = std::make_shared<T>();
  info->Init(table);
}

// 3: reads info from the member when the member is an object; nothing otherwise.
template <save_detail::Saved T>
void Decode(const JsonObject* table, std::string_view key, T* info) {
  if (!info) return;
  if (auto* obj = save_detail::ObjectMember(table, key)) info->Init(obj);
}
template <save_detail::Saved T>
void Decode(const JsonObject* table, std::string_view key, T& info) {
  Decode(table, key, &info);
}

// 4: info becomes a new T read from the member when it is an object, else none.
template <save_detail::Saved T>
void Decode(const JsonObject* table, std::string_view key, std::unique_ptr<T>& info) {
  Decode(save_detail::ObjectMember(table, key), info);
}
template <save_detail::Saved T>
void Decode(const JsonObject* table, std::string_view key, std::shared_ptr<T>& info) {
  Decode(save_detail::ObjectMember(table, key), info);
}

// 5, 6: a given list or set is emptied, then filled from the member as an array (an
// element that is not an object is still made, uninitialised).
template <typename F, save_detail::ListLike C>
void Decode(const JsonObject* table, std::string_view key, F func, C* list) {
  if (!list) return;
  list->clear();
  save_detail::FillList(save_detail::ArrayMember(table, key), func, *list);
}

// 7, 8: a given map (int or text keys) is emptied, then filled from the member as an
// object; with int keys, members whose name is not an int are skipped.
template <typename F, save_detail::MapLike M>
void Decode(const JsonObject* table, std::string_view key, F func, M* dict) {
  if (!dict) return;
  dict->clear();
  save_detail::FillMap(save_detail::ObjectMember(table, key), func, *dict);
}

// 9 to 12: the collection is always a new one, then filled as above.
template <typename F, save_detail::ListLike C>
void Decode(const JsonObject* table, std::string_view key, F func, C& list) {
  list = C();
  save_detail::FillList(save_detail::ArrayMember(table, key), func, list);
}
template <typename F, save_detail::MapLike M>
void Decode(const JsonObject* table, std::string_view key, F func, M& dict) {
  dict = M();
  save_detail::FillMap(save_detail::ObjectMember(table, key), func, dict);
}

// ---- writing: nothing unless table and value are given ----

// 1: the member becomes the Pack of info.
template <save_detail::Saved T>
void Encode(JsonObject* table, std::string_view key, const T* info) {
  if (table && info) table->Set(key, JsonValue(info->Pack()));
}
template <save_detail::Saved T>
void Encode(JsonObject* table, std::string_view key, const T& info) {
  Encode(table, key, &info);
}
template <save_detail::Saved T>
void Encode(JsonObject* table, std::string_view key, const std::unique_ptr<T>& info) {
  Encode(table, key, info.get());
}
template <save_detail::Saved T>
void Encode(JsonObject* table, std::string_view key, const std::shared_ptr<T>& info) {
  Encode(table, key, info.get());
}

// 2, 3: a new array of each element's Pack in the collection's order (an empty holder
// is written as null).
template <save_detail::ListLike C>
void Encode(JsonObject* table, std::string_view key, const C* list) {
  if (!table || !list) return;
  auto array = JsonArray::Make();
  array->Reserve(list->size());
  for (auto& element : *list) array->Add(save_detail::PackOf(save_detail::Target(element)));
  table->Set(key, JsonValue(std::move(array)));
}
template <save_detail::ListLike C>
void Encode(JsonObject* table, std::string_view key, const C& list) {
  Encode(table, key, &list);
}

// 4, 5: a new object: member name = the key's text, value = the element's Pack.
template <save_detail::MapLike M>
void Encode(JsonObject* table, std::string_view key, const M* dict) {
  if (!table || !dict) return;
  auto object = JsonObject::Make();
  object->Reserve(dict->size());
  // Map keys are unique and int keys have one decimal text, so no lookup is needed.
  for (auto& [k, element] : *dict) {
    object->AppendUnique(save_detail::KeyText(k), save_detail::PackOf(save_detail::Target(element)));
  }
  table->Set(key, JsonValue(std::move(object)));
}
template <save_detail::MapLike M>
void Encode(JsonObject* table, std::string_view key, const M& dict) {
  Encode(table, key, &dict);
}

// ---- writing against the writers (Json::TreeWriter, Json::TextWriter), in the forms above ----

// 1: the member is info's pack; nothing for no info.
template <typename W, save_detail::Saved T>
void EncodeTo(W& w, std::string_view key, const T& info) {
  Json::PutPack(w, key, info);
}
template <typename W, save_detail::Saved T>
void EncodeTo(W& w, std::string_view key, const T* info) {
  if (info) Json::PutPack(w, key, *info);
}
template <typename W, save_detail::Saved T>
void EncodeTo(W& w, std::string_view key, const std::unique_ptr<T>& info) {
  EncodeTo(w, key, info.get());
}

// 2, 3: an array of each element's pack (null for an empty holder).
template <typename W, save_detail::ListLike C>
void EncodeTo(W& w, std::string_view key, const C& list) {
  w.List(key, [&list](auto& items) {
    for (auto& element : list) {
      if (const auto* target = save_detail::Target(element)) {
        Json::AddPack(items, *target);
      } else {
        items.Add(JsonValue());
      }
    }
  });
}

// 4, 5: an object: member name = the key's text, value = the element's pack.
template <typename W, save_detail::MapLike M>
void EncodeTo(W& w, std::string_view key, const M& dict) {
  w.Object(key, [&dict](auto& members) {
    for (auto& [k, element] : dict) {
      if (const auto* target = save_detail::Target(element)) {
        Json::PutPack(members, save_detail::KeyText(k), *target);
      } else {
        members.Put(save_detail::KeyText(k), JsonValue());
      }
    }
  });
}

}  // namespace GameTool
