// The post a coach holds: the owner kind (club or national association), the team kind,
// the owner's id, the yearly wage and the days served since signing or the last renewal.
// Every coach owns one and saves it under his "teach" key.
#pragma once

#include <cstdint>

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
  }
  // Renews the post at a new wage; owner and team stay.
  void Upd(int wage) {
    wage_ = wage;
    days_ = 0;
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
  void Days(int value) { days_ = value; }
  // Counts the posts taken up or read anywhere, so that what is derived from the posts
  // of many knows when to derive it again.
  static std::uint64_t Changes() { return changes_; }

 private:
  static inline std::uint64_t changes_ = 0;

  int main_ = 0;
  int kind_ = 0;
  int ident_ = 0;
  int wage_ = 0;
  int days_ = 0;
  // The text of the members from "main" to "wage".
  Json::MemberRun<int, int, int, int> post_run_;
};
