// Insertion-ordered set and map. Walks and weighted draws over ids and registries must
// follow insertion order (the saved order after a load), so the model never iterates a
// hash container directly. Lookups are hashed; erasing keeps the order of the rest.
// Integer keys (the ids of every registry) are found through a flat table of their own,
// the rest through the standard hashed map.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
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

namespace ordered_detail {

inline constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Key -> position in the entries, through the standard hashed map.
template <typename K, typename Hash>
class HashIndex {
 public:
  template <typename Q>
  std::size_t Find(const Q& k) const {
    auto it = map_.find(k);
    return it == map_.end() ? kNone : it->second;
  }
  // The position held under the key, or pos stored there; second: it was stored.
  std::pair<std::size_t, bool> Insert(const K& k, std::size_t pos) {
    auto [it, fresh] = map_.try_emplace(k, pos);
    return {it->second, fresh};
  }
  void Erase(const K& k) { map_.erase(k); }
  // The entry at pos has gone: the keys of the entries after it (key_at(i) for the new
  // position i, up to size) move down by one.
  template <typename KeyAt>
  void Closed(std::size_t pos, std::size_t size, KeyAt key_at) {
    for (std::size_t i = pos; i < size; ++i) map_[key_at(i)] = i;
  }
  void Clear() { map_.clear(); }

 private:
  std::unordered_map<K, std::size_t, Hash, std::equal_to<>> map_;
};

// Key -> position for integer keys: open addressing with linear probing in a table of a
// power of two slots, at most half full, erased slots closed up by moving the rest of
// their run back (no tombstones), so a lookup is a multiply, a shift and a probe or two.
template <typename K>
class FlatIndex {
 public:
  FlatIndex() = default;
  FlatIndex(const FlatIndex&) = default;
  FlatIndex& operator=(const FlatIndex&) = default;
  FlatIndex(FlatIndex&& o) noexcept : slots_(std::move(o.slots_)), count_(o.count_), shift_(o.shift_) { o.Reset(); }
  FlatIndex& operator=(FlatIndex&& o) noexcept {
    if (this != &o) {
      slots_ = std::move(o.slots_);
      count_ = o.count_;
      shift_ = o.shift_;
      o.Reset();
    }
    return *this;
  }

  std::size_t Find(K k) const {
    if (count_ == 0) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Home(k);; at = (at + 1) & mask) {
      const Slot& s = slots_[at];
      if (s.pos == kEmpty) return kNone;
      if (s.key == k) return s.pos;
    }
  }
  std::pair<std::size_t, bool> Insert(K k, std::size_t pos) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Home(k);; at = (at + 1) & mask) {
      Slot& s = slots_[at];
      if (s.pos == kEmpty) {
        s = Slot{k, static_cast<std::uint32_t>(pos)};
        ++count_;
        return {pos, true};
      }
      if (s.key == k) return {s.pos, false};
    }
  }
  void Erase(K k) {
    if (count_ == 0) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Home(k);
    while (true) {
      if (slots_[hole].pos == kEmpty) return;
      if (slots_[hole].key == k) break;
      hole = (hole + 1) & mask;
    }
    // A later slot of the run moves back into the hole unless its home lies after the
    // hole (cyclically, up to the slot itself): then a lookup would not pass the hole.
    for (std::size_t at = (hole + 1) & mask; slots_[at].pos != kEmpty; at = (at + 1) & mask) {
      const std::size_t home = Home(slots_[at].key);
      if (((at - home) & mask) < ((at - hole) & mask)) continue;
      slots_[hole] = slots_[at];
      hole = at;
    }
    slots_[hole].pos = kEmpty;
    --count_;
  }
  template <typename KeyAt>
  void Closed(std::size_t pos, std::size_t size, KeyAt key_at) {
    if (pos >= size) return;
    // Few moved keys are looked up one by one, many by a sweep over the table.
    if ((size - pos) * 4 < slots_.size()) {
      for (std::size_t i = pos; i < size; ++i) Repoint(key_at(i), i);
      return;
    }
    // A slot moves down when its position lies after pos and it is not empty: one
    // unsigned comparison (below pos it wraps past the bound), and a store to every
    // slot, so the sweep runs many slots at a time.
    const std::uint32_t after = static_cast<std::uint32_t>(pos) + 1;
    const std::uint32_t bound = kEmpty - after;
    for (Slot& s : slots_) s.pos -= static_cast<std::uint32_t>(s.pos - after < bound);
  }
  void Clear() {
    if (count_ == 0) return;
    for (Slot& s : slots_) s.pos = kEmpty;
    count_ = 0;
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    K key{};
    std::uint32_t pos = kEmpty;
  };

  std::size_t Home(K k) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ULL) >> shift_);
  }
  void Repoint(K k, std::size_t pos) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Home(k);; at = (at + 1) & mask) {
      if (slots_[at].key == k && slots_[at].pos != kEmpty) {
        slots_[at].pos = static_cast<std::uint32_t>(pos);
        return;
      }
    }
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    const std::size_t size = old.empty() ? 4 : old.size() * 2;
    slots_.assign(size, Slot{});
    shift_ = 64 - std::countr_zero(size);
    const std::size_t mask = size - 1;
    for (const Slot& s : old) {
      if (s.pos == kEmpty) continue;
      std::size_t at = Home(s.key);
      while (slots_[at].pos != kEmpty) at = (at + 1) & mask;
      slots_[at] = s;
    }
  }
  void Reset() {
    slots_.clear();
    count_ = 0;
    shift_ = 64;
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  int shift_ = 64;
};

template <typename K, typename Hash>
using Index = std::conditional_t<std::is_integral_v<K> && !std::is_same_v<K, bool> && std::is_same_v<Hash, OrderedHash<K>>,
                                 FlatIndex<K>, HashIndex<K, Hash>>;

}  // namespace ordered_detail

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
  bool Has(const T& v) const { return index_.Find(v) != ordered_detail::kNone; }
  bool contains(const T& v) const { return Has(v); }

  // Adds at the end; false when the value was already present (it keeps its place).
  bool Insert(const T& v) {
    if (!index_.Insert(v, items_.size()).second) return false;
    items_.push_back(v);
    return true;
  }
  bool insert(const T& v) { return Insert(v); }

  bool Erase(const T& v) {
    const std::size_t pos = index_.Find(v);
    if (pos == ordered_detail::kNone) return false;
    index_.Erase(v);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    index_.Closed(pos, items_.size(), [this](std::size_t i) -> const T& { return items_[i]; });
    return true;
  }
  bool erase(const T& v) { return Erase(v); }

  void Clear() {
    items_.clear();
    index_.Clear();
  }
  void clear() { Clear(); }

  const T& operator[](std::size_t i) const { return items_[i]; }
  const std::vector<T>& items() const { return items_; }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  bool operator==(const OrderedSet& o) const { return items_ == o.items_; }

 private:
  std::vector<T> items_;
  ordered_detail::Index<T, Hash> index_;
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
  bool Has(const K& k) const { return index_.Find(k) != ordered_detail::kNone; }
  bool contains(const K& k) const { return Has(k); }

  V* Find(const K& k) {
    const std::size_t at = index_.Find(k);
    return at == ordered_detail::kNone ? nullptr : &entries_[at].second;
  }
  const V* Find(const K& k) const {
    const std::size_t at = index_.Find(k);
    return at == ordered_detail::kNone ? nullptr : &entries_[at].second;
  }
  // Lookup by anything the key compares with (a string_view for text keys).
  template <typename Q>
  const V* FindAs(const Q& q) const {
    const std::size_t at = index_.Find(q);
    return at == ordered_detail::kNone ? nullptr : &entries_[at].second;
  }
  // The value under the key, looked for first at position at: a walk over a copy of the
  // keys finds each there as long as nothing was erased before it.
  V* FindNear(std::size_t at, const K& k) {
    if (at < entries_.size() && entries_[at].first == k) return &entries_[at].second;
    return Find(k);
  }
  // The position of the key in the order, or Size() when it is missing.
  std::size_t IndexOf(const K& k) const {
    const std::size_t at = index_.Find(k);
    return at == ordered_detail::kNone ? entries_.size() : at;
  }
  // The value under the key, or the given default when there is none.
  V Get(const K& k, V def = V()) const {
    auto* v = Find(k);
    return v ? *v : def;
  }

  // Stores the value; an existing key keeps its place and takes the new value.
  V& Set(const K& k, V v) {
    const auto [at, fresh] = index_.Insert(k, entries_.size());
    if (fresh) {
      entries_.emplace_back(k, std::move(v));
      return entries_.back().second;
    }
    entries_[at].second = std::move(v);
    return entries_[at].second;
  }
  // The value under the key, inserted default-constructed at the end when missing.
  V& operator[](const K& k) {
    const auto [at, fresh] = index_.Insert(k, entries_.size());
    if (fresh) entries_.emplace_back(k, V());
    return entries_[at].second;
  }

  bool Erase(const K& k) {
    const std::size_t pos = index_.Find(k);
    if (pos == ordered_detail::kNone) return false;
    index_.Erase(k);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    index_.Closed(pos, entries_.size(), [this](std::size_t i) -> const K& { return entries_[i].first; });
    return true;
  }
  bool erase(const K& k) { return Erase(k); }

  void Clear() {
    entries_.clear();
    index_.Clear();
  }
  void clear() { Clear(); }

  std::vector<K> Keys() const {
    std::vector<K> keys(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) keys[i] = entries_[i].first;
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
  ordered_detail::Index<K, Hash> index_;
};
