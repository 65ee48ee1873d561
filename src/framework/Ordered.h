// Insertion-ordered set and map. Walks and weighted draws over ids and registries must
// follow insertion order (the saved order after a load), so the model never iterates a
// hash container directly. Lookups are hashed; erasing keeps the order of the rest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The hash of the ordered containers; for text keys it also takes a string_view, so a
// lookup by a name needs no string of its own.
template <typename T>
struct OrderedHash : std::hash<T> {};
template <>
struct OrderedHash<std::string> {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <typename T, typename Hash = OrderedHash<T>>
class OrderedSet {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> init) {
    for (auto& v : init) Insert(v);
  }

  std::size_t Size() const { return items_.size(); }
  std::size_t size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  bool empty() const { return items_.empty(); }
  bool Has(const T& v) const { return index_.find(v) != index_.end(); }
  bool contains(const T& v) const { return Has(v); }

  // Adds at the end; false when the value was already present (it keeps its place).
  bool Insert(const T& v) {
    auto [it, fresh] = index_.try_emplace(v, items_.size());
    if (!fresh) return false;
    items_.push_back(v);
    return true;
  }
  bool insert(const T& v) { return Insert(v); }

  bool Erase(const T& v) {
    auto it = index_.find(v);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (std::size_t i = pos; i < items_.size(); ++i) index_[items_[i]] = i;
    return true;
  }
  bool erase(const T& v) { return Erase(v); }

  void Clear() {
    items_.clear();
    index_.clear();
  }
  void clear() { Clear(); }

  const T& operator[](std::size_t i) const { return items_[i]; }
  const std::vector<T>& items() const { return items_; }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  bool operator==(const OrderedSet& o) const { return items_ == o.items_; }

 private:
  std::vector<T> items_;
  std::unordered_map<T, std::size_t, Hash, std::equal_to<>> index_;
};

template <typename K, typename V, typename Hash = OrderedHash<K>>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> init) {
    for (auto& e : init) Set(e.first, e.second);
  }

  std::size_t Size() const { return entries_.size(); }
  std::size_t size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool empty() const { return entries_.empty(); }
  bool Has(const K& k) const { return index_.find(k) != index_.end(); }
  bool contains(const K& k) const { return Has(k); }

  V* Find(const K& k) {
    auto it = index_.find(k);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& k) const {
    auto it = index_.find(k);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Lookup by anything the key compares with (a string_view for text keys).
  template <typename Q>
  const V* FindAs(const Q& q) const {
    auto it = index_.find(q);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The value under the key, or the given default when there is none.
  V Get(const K& k, V def = V()) const {
    auto* v = Find(k);
    return v ? *v : def;
  }

  // Stores the value; an existing key keeps its place and takes the new value.
  V& Set(const K& k, V v) {
    auto [it, fresh] = index_.try_emplace(k, entries_.size());
    if (fresh) {
      entries_.emplace_back(k, std::move(v));
      return entries_.back().second;
    }
    entries_[it->second].second = std::move(v);
    return entries_[it->second].second;
  }
  // The value under the key, inserted default-constructed at the end when missing.
  V& operator[](const K& k) {
    auto [it, fresh] = index_.try_emplace(k, entries_.size());
    if (fresh) entries_.emplace_back(k, V());
    return entries_[it->second].second;
  }

  bool Erase(const K& k) {
    auto it = index_.find(k);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  bool erase(const K& k) { return Erase(k); }

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  void clear() { Clear(); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (auto& e : entries_) keys.push_back(e.first);
    return keys;
  }

  const Entry& At(std::size_t i) const { return entries_[i]; }
  Entry& At(std::size_t i) { return entries_[i]; }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t, Hash, std::equal_to<>> index_;
};
