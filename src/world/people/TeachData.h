// The post a coach holds: the owner kind (club or national association), the team kind,
// the owner's id, the yearly wage and the days served since signing or the last renewal.
// Every coach owns one and saves it under his "teach" key.
#pragma once

#include <cstdint>
#include <limits>

#include "framework/JsonOut.h"
#include "framework/SaveData.h"

class TeachData final : public SaveData {
 public:
  // No post.
  void Init() { Set(0, 0, 0, 0); }
  // Takes up a post; all four 0 clears it.
  void Set(int main, int kind, int ident, int wage) {
    ++changes_;
    main_ = main;
    kind_ = kind;
    ident_ = ident;
    wage_ = wage;
    days_ = 0;
    NoteFree();
    NoteLong();
  }
  // Renews the post at a new wage; owner and team stay.
  void Upd(int wage) {
    wage_ = wage;
    days_ = 0;
    NoteLong();
  }
  TeachData() = default;
  // A copy is in no registry until it is added to one; copied over a post it may make
  // a long one.
  TeachData(const TeachData& other) : SaveData(other) { Assign(other); }
  TeachData& operator=(const TeachData& other) {
    SaveData::operator=(other);
    ++sets_;
    Assign(other);
    NoteFree();
    NoteLong();
    return *this;
  }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int Main() const { return main_; }
  int Kind() const { return kind_; }
  int Ident() const { return ident_; }
  int Wage() const { return wage_; }
  int Days() const { return days_; }
  // The day count set by hand (counted, see Sets), and as the day's step raises it for
  // every coach: the check for a post reaching the watched length stays one comparison
  // on the way.
  void Days(int value) {
    ++sets_;
    CountTo(value);
  }
  void CountTo(int value) {
    if (value >= long_days_) [[unlikely]] Lengthen();
    days_ = value;
  }
  // Counts the day counts set by hand or copied over anywhere.
  static std::uint64_t Sets() { return sets_; }
  // A day counted that neither makes the post long nor saturates (what the registry's
  // schedule of its coaches knows of a day that only counts).
  void CountDay() { ++days_; }
  // Counts the posts taken up or read anywhere, so that what is derived from the posts
  // of many knows when to derive it again.
  static std::uint64_t Changes() { return changes_; }
  // Counts the posts given up or read without a post anywhere: a list of the coaches
  // without a post made at one count holds every such coach while the count stays.
  static std::uint64_t Freed() { return freed_; }

  // Long posts: those held for at least LongDays() days. Watching a length shorter than
  // the one watched so far lowers it (it is never raised).
  //
  // A list of the long posts made at LongMark() holds every long post for as long as
  // LongHolds(mark) (and its registry stays the same); posts renewed or given up since
  // stay in it. The mark moves on whenever a post anywhere becomes long: by its days,
  // taken up, renewed, read or copied.
  static void WatchLong(int days) {
    if (days < long_days_) {
      long_days_ = days;
      Moved();
    }
  }
  static int LongDays() { return long_days_; }
  static std::uint64_t LongMark() { return long_mark_; }
  static bool LongHolds(std::uint64_t mark) { return mark == long_mark_; }
  bool IsLong() const { return main_ != 0 && days_ >= long_days_; }

 private:
  void Assign(const TeachData& other) {
    main_ = other.main_;
    kind_ = other.kind_;
    ident_ = other.ident_;
    wage_ = other.wage_;
    days_ = other.days_;
  }
  // Any post's becoming long: no list made before holds.
  static void Moved() { ++long_mark_; }
  void NoteFree() {
    if (main_ == 0) ++freed_;
  }
  void NoteLong() {
    if (IsLong()) Moved();
  }
  // The days of this post are about to be at least the length: if that makes it long,
  // no list made before holds.
  [[gnu::cold]] [[gnu::noinline]] void Lengthen() {
    if (days_ < long_days_ && main_ != 0) Moved();
  }

  static inline std::uint64_t changes_ = 0;
  static inline std::uint64_t sets_ = 0;
  static inline std::uint64_t freed_ = 0;
  // No length is watched until a search asks for one.
  static inline int long_days_ = std::numeric_limits<int>::max();
  static inline std::uint64_t long_mark_ = 0;

  int main_ = 0;
  int kind_ = 0;
  int ident_ = 0;
  int wage_ = 0;
  int days_ = 0;
  // The text of the members from "main" to "wage".
  Json::MemberRun<int, int, int, int> post_run_;
};
