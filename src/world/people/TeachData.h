// The post a coach holds: the owner kind (club or national association), the team kind,
// the owner's id, the yearly wage and the days served since signing or the last renewal.
// Every coach owns one and saves it under his "teach" key.
#pragma once

#include <cstdint>
#include <limits>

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
  TeachData(const TeachData&) = default;
  TeachData& operator=(const TeachData& other) {
    SaveData::operator=(other);
    main_ = other.main_;
    kind_ = other.kind_;
    ident_ = other.ident_;
    wage_ = other.wage_;
    days_ = other.days_;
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
  // The day count is raised once a day for every coach: the check for a post reaching
  // the watched length stays one comparison on the way.
  void Days(int value) {
    if (value >= long_days_ && days_ < long_days_ && main_ != 0) [[unlikely]] ++long_reached_;
    days_ = value;
  }
  // Counts the posts taken up or read anywhere, so that what is derived from the posts
  // of many knows when to derive it again.
  static std::uint64_t Changes() { return changes_; }

  // Long posts: those held for at least LongDays() days. Watching a length shorter than
  // the one watched so far lowers it (it is never raised). LongReached() counts the
  // times any post anywhere became long (by its days, taken up, renewed, read or copied),
  // so that a list of the long posts made at one count holds every long post as long as
  // the count and the registry stay the same; posts renewed or given up since stay in it.
  static void WatchLong(int days) {
    if (days < long_days_) {
      long_days_ = days;
      ++long_reached_;
    }
  }
  static int LongDays() { return long_days_; }
  static std::uint64_t LongReached() { return long_reached_; }
  bool IsLong() const { return main_ != 0 && days_ >= long_days_; }

 private:
  void NoteLong() {
    if (IsLong()) ++long_reached_;
  }

  static inline std::uint64_t changes_ = 0;
  // No length is watched until a search asks for one.
  static inline int long_days_ = std::numeric_limits<int>::max();
  static inline std::uint64_t long_reached_ = 0;

  int main_ = 0;
  int kind_ = 0;
  int ident_ = 0;
  int wage_ = 0;
  int days_ = 0;
};
