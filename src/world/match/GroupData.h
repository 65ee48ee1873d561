// The groups of a competition stage: one team's table entry (GroupUnit), one matchday
// of pairings (GroupDual) and the group itself (GroupData) with its randomised round
// robin. A league is one group of all its clubs, a knock-out tie a group of two.
#pragma once

#include <string>
#include <vector>

#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "framework/Ordered.h"
#include "framework/SaveData.h"

class GroupUnit final : public SaveData {
 public:
  GroupUnit() = default;
  GroupUnit(const GroupUnit&) = default;
  GroupUnit& operator=(const GroupUnit&) = default;

  // Sets the id and clears every counter.
  void Init(int id);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  void SetPoint(int value) { point = value; }
  void AddHostWin(int goal, int lost) { ++win, host_goal += goal, host_lost += lost; }
  void AddHostDraw(int goal, int lost) { ++draw, host_goal += goal, host_lost += lost; }
  void AddHostFail(int goal, int lost) { ++fail, host_goal += goal, host_lost += lost; }
  void AddAwayWin(int goal, int lost) { ++win, away_goal += goal, away_lost += lost; }
  void AddAwayDraw(int goal, int lost) { ++draw, away_goal += goal, away_lost += lost; }
  void AddAwayFail(int goal, int lost) { ++fail, away_goal += goal, away_lost += lost; }

  int Goal() const { return host_goal + away_goal; }
  int Lost() const { return host_lost + away_lost; }
  int Count() const { return win + draw + fail; }
  int Score() const { return 3 * win + draw; }

  int ID() const { return id; }
  int Win() const { return win; }
  int Draw() const { return draw; }
  int Fail() const { return fail; }
  int Point() const { return point; }
  int HostGoal() const { return host_goal; }
  int AwayGoal() const { return away_goal; }
  int HostLost() const { return host_lost; }
  int AwayLost() const { return away_lost; }

  // Every saved counter: equal entries are saved in the same text.
  bool operator==(const GroupUnit& o) const {
    return id == o.id && win == o.win && draw == o.draw && fail == o.fail && point == o.point &&
           host_goal == o.host_goal && away_goal == o.away_goal && host_lost == o.host_lost &&
           away_lost == o.away_lost;
  }

  // The match engine books results into the counters directly.
  int id = 0;
  int win = 0;
  int draw = 0;
  int fail = 0;
  int point = 0;
  int host_goal = 0;
  int away_goal = 0;
  int host_lost = 0;
  int away_lost = 0;
};

class GroupDual final : public SaveData {
 public:
  GroupDual() = default;
  GroupDual(const GroupDual&) = default;
  GroupDual& operator=(const GroupDual&) = default;

  // Sets the number and clears both maps.
  void Init(int index);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  void Add(int host, int away);
  // Drops every pairing with the bye (a negative id); its opponent rests that day.
  void Deal();

  int Index() const { return index_; }
  const OrderedMap<int, int>& Hosts() const { return hosts_; }
  const OrderedMap<int, int>& Aways() const { return aways_; }

 private:
  int index_ = 0;
  OrderedMap<int, int> hosts_;
  OrderedMap<int, int> aways_;
};

class GroupData final : public SaveData {
 public:
  GroupData() = default;

  // Builds the table and the round robin over loop cycles (odd cycles mirror the one
  // before). Appends the bye −1 to ids when it holds an odd number of teams.
  void Init(int ident, std::vector<int>& ids, int loop);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  // How many ids of check are not in used.
  static int CheckEnable(const OrderedSet<int>& used, const OrderedSet<int>& check);
  // A uniform pick among the candidates not in used; 0 when there is none.
  static int RandomAway(const OrderedSet<int>& used, const OrderedSet<int>& candidates);

  int Ident() const { return ident_; }
  const std::vector<GroupDual>& Duals() const { return duals_; }
  OrderedMap<int, GroupUnit>& Units() { return units_; }
  const OrderedMap<int, GroupUnit>& Units() const { return units_; }
  GroupUnit* Unit(int id) { return units_.Find(id); }

  // Redone rounds allowed per team before a cycle falls back to the circle method;
  // 0 goes to the circle method at once (tests use it to reach the fallback).
  static int redo_factor;

 private:
  using OpenMap = OrderedMap<int, OrderedSet<int>>;
  // Builds the fresh cycle at positions base .. base + n − 2, numbered from r.
  void BuildCycle(const std::vector<int>& ids, int base, int r);
  // Returns false on a dead end (the round's pairings are then back in open).
  bool BuildRound(const std::vector<int>& ids, int pos, int r, OpenMap& open);
  void BuildCircle(const std::vector<int>& ids, int base, int r);
  GroupDual& DualAt(int pos);
  // Whether draw_image_ lists the number and the matchdays as they are; DrawImage lists
  // them into it.
  bool DrawKept() const;
  void DrawImage() const;

  int ident_ = 0;
  std::vector<GroupDual> duals_;
  OrderedMap<int, GroupUnit> units_;
  // Pairings the redone round may not start with (see BuildRound).
  OrderedMap<int, int> e1_;
  OrderedMap<int, int> e2_;
  // The saved text of the number with the matchdays (drawn once), beside a flat list of
  // what it was written from: the number, the count of matchdays, then each matchday's
  // number, count of pairings and pairings, host then away (empty until written). A
  // save writes the text again only once the list differs.
  mutable std::vector<int> draw_image_;
  mutable std::string draw_text_;
  // The same for the table (changed by each matchday played), beside a copy of it.
  Json::MemberRun<OrderedMap<int, GroupUnit>> table_run_;
};
