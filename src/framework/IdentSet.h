// A set of unit ids in insertion order, the way units refer to each other. Owners walk
// `idents` directly; a saved set is a JSON array of ints.
#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/DataTool.h"
#include "framework/Json.h"
#include "framework/Ordered.h"

class IdentSet {
 public:
  OrderedSet<int> idents;

  int Count() const { return static_cast<int>(idents.Size()); }
  void Init() { idents.Clear(); }
  template <typename Seq>
  void Init(const Seq& ids) {
    idents.Clear();
    Add(ids);
  }
  void Init(std::initializer_list<int> ids) { Init<std::initializer_list<int>>(ids); }
  template <typename Seq>
  void Add(const Seq& ids) {
    for (int id : ids) idents.Insert(id);
  }
  void Add(std::initializer_list<int> ids) { Add<std::initializer_list<int>>(ids); }
  void Add(int id) { idents.Insert(id); }
  void Del(int id) { idents.Erase(id); }
  bool Has(int id) const { return idents.Has(id); }
  void Clear() { idents.Clear(); }

  OrderedSet<int>::const_iterator begin() const { return idents.begin(); }
  OrderedSet<int>::const_iterator end() const { return idents.end(); }

  // The saved form: a JSON array of the ids in order.
  JsonArrayPtr Encode() const { return DataTool::Encode(&idents); }
  // Replaces the contents with the array under the key (empty when absent).
  void Parse(const JsonObject* table, std::string_view key) { DataTool::Parse(table, key, &idents); }
};
