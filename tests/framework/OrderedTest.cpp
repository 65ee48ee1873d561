/*
 * Checks the insertion-ordered map and set by playing long random sequences of operations on them
 * and on a plain list at the same time. After each step the walk order must match the list, and
 * lookups are compared for present and absent keys alike. The generators have fixed seeds, so a
 * failing run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ordered.h"

namespace {

// The map as a plain list in insertion order: what every lookup and walk must agree with.
template <typename K>
struct Model {
  std::vector<std::pair<K, int>> entries;

  int* Find(const K& k) {
    for (auto& e : entries) {
      if (e.first == k) return &e.second;
    }
    return nullptr;
  }
  // Replacing a value leaves the entry where it stands; only a new key goes to the end.
  void Set(const K& k, int v) {
    if (int* at = Find(k)) {
      *at = v;
    } else {
      entries.emplace_back(k, v);
    }
  }
  bool Erase(const K& k) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == k; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
  }
};

// ASSERT and FAIL return from the enclosing function, which therefore has to return void.
template <typename K>
void ExpectSame(const OrderedMap<K, int>& map, Model<K>& model, const std::vector<K>& universe, bool every_key = true) {
  ASSERT_EQ(map.Size(), model.entries.size());
  ASSERT_TRUE(std::equal(map.begin(), map.end(), model.entries.begin(), model.entries.end()));
  if (!every_key) return;
  // A sorted copy makes each expected lookup logarithmic, where Model::Find would walk the list
  // for every key of the universe.
  std::map<K, int> present(model.entries.begin(), model.entries.end());
  for (const K& k : universe) {
    auto it = present.find(k);
    const int* want = it == present.end() ? nullptr : &it->second;
    const int* got = map.Find(k);
    const bool same = (got == nullptr) == (want == nullptr) && (!want || *got == *want) && map.Has(k) == (want != nullptr);
    if (!same) FAIL() << "key " << ::testing::PrintToString(k) << " is found as it should not be";
  }
}

// Random stores, replacements, erasures from anywhere (front, middle, back), clears,
// copies and moves, checked after every step against the plain list: the order of the
// walk, every present key and every absent one.
template <typename K, typename MakeKey>
void PlayAgainstTheModel(MakeKey make_key, int universe_size, int steps, std::uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<K> universe;
  for (int i = 0; i < universe_size; ++i) universe.push_back(make_key(i));
  OrderedMap<K, int> map;
  Model<K> model;
  for (int step = 0; step < steps; ++step) {
    const K& k = universe[gen() % universe.size()];
    const int v = static_cast<int>(gen() % 1000);
    // Of 20 outcomes, 6 store, 2 add, 4 erase a random key and 1 erases the front. Clearing needs
    // a further 1 in 50, so it comes about once in 1000 steps and the map has time to grow. 16 to
    // 19 change nothing.
    switch (gen() % 20) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
        map.Set(k, v);
        model.Set(k, v);
        break;
      case 6:
      case 7:
        // operator[] must create a missing key with 0, so adding v equals storing v in the model.
        map[k] += v;
        if (int* at = model.Find(k)) {
          *at += v;
        } else {
          model.Set(k, v);
        }
        break;
      case 8:
      case 9:
      case 10:
      case 11:
        ASSERT_EQ(map.Erase(k), model.Erase(k));
        break;
      case 12:
        // Erase the first entry: every position after it moves.
        if (!model.entries.empty()) {
          // The key is copied because erasing shifts the entries a reference would point into.
          const K first = model.entries.front().first;
          ASSERT_TRUE(map.Erase(first));
          model.Erase(first);
        }
        break;
      case 13: {
        const OrderedMap<K, int> copy = map;
        const Model<K> kept = model;
        // Clearing the source must leave the copy untouched; assigning the copy back then has to
        // restore content and order.
        map.Clear();
        model.entries.clear();
        ExpectSame(map, model, universe);
        map = copy;
        model = kept;
        break;
      }
      case 14: {
        OrderedMap<K, int> moved = std::move(map);
        // The moved-from map is given a fresh value before it is queried, so nothing is assumed
        // about its state after the move.
        map = OrderedMap<K, int>();
        ASSERT_TRUE(map.Empty());
        for (const K& key : universe) ASSERT_FALSE(map.Has(key));
        map = std::move(moved);
        break;
      }
      case 15:
        if (gen() % 50 == 0) {
          map.Clear();
          model.entries.clear();
        }
        break;
      default: break;
    }
    // Every key is looked up after each step of a small map, now and then for a large one.
    ExpectSame(map, model, universe, universe.size() < 50 || step % 16 == 0);
  }
}

TEST(OrderedTest, MapsAgreeWithAPlainListThroughEveryChange) {
  struct Case {
    const char* what;
    int universe;
    int steps;
  };
  for (const Case& c : std::vector<Case>{{"a few keys", 6, 3000}, {"hundreds of keys", 400, 6000}}) {
    SCOPED_TRACE(c.what);
    PlayAgainstTheModel<int>([](int i) { return i * 7 - 900; }, c.universe, c.steps, 11);
    // Keys a multiple of a large power of two apart fall on the same few slots.
    PlayAgainstTheModel<int>([](int i) { return i << 20; }, c.universe, c.steps, 12);
    // These keys need more than 32 bits and differ in both halves: key 1 is 2^40 - 1.
    PlayAgainstTheModel<std::int64_t>([](int i) { return (std::int64_t{i} << 40) - i; }, c.universe, c.steps, 13);
    PlayAgainstTheModel<std::string>([](int i) { return "k" + std::to_string(i); }, c.universe, c.steps, 14);
  }
}

TEST(OrderedTest, SetsKeepInsertionOrderThroughErasures) {
  std::mt19937 gen(5);
  OrderedSet<int> set;
  std::vector<int> model;
  for (int step = 0; step < 5000; ++step) {
    const int v = static_cast<int>(gen() % 300) - 150;
    const bool present = std::find(model.begin(), model.end(), v) != model.end();
    if (gen() % 3 == 0) {
      ASSERT_EQ(set.Erase(v), present);
      if (present) model.erase(std::find(model.begin(), model.end(), v));
    } else {
      // Insert reports whether the value was new. A duplicate keeps its old place, so the model is
      // left alone.
      ASSERT_EQ(set.Insert(v), !present);
      if (!present) model.push_back(v);
    }
    ASSERT_EQ(set.items(), model);
    // Membership is tabled with an offset of 150: value -150 is slot 0 and 149 is slot 299, which
    // covers the whole range drawn above.
    std::vector<bool> in(300, false);
    for (int k : model) in[static_cast<std::size_t>(k + 150)] = true;
    for (int k = -150; k < 150; ++k) {
      if (set.Has(k) != in[static_cast<std::size_t>(k + 150)]) FAIL() << "value " << k;
    }
  }
}

}  // namespace
