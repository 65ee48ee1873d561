// The world of the association, club and award tests: the organisation test world (a
// new game of the hand-made tables on a fixed date and seed) with helpers that add
// people and clubs, set an association's resources, read the queued events and pack
// the whole game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../OrgWorld.h"
#include "framework/EventData.h"
#include "framework/Json.h"
#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"

class UnitWorld : public OrgWorld {
 public:
  explicit UnitWorld(int today = kToday) : OrgWorld(today) {}

  // Born on 1 January so that the person is `age` today (as the people model counts).
  int BirthFor(int age) const { return (root->Today() / 10000 - age + 1) * 10000 + 101; }

  PlayerData& AddPlayer(int id, int cntry, int club, float attr, int age = 25, int pa = 90) {
    auto player = std::make_unique<PlayerData>(root.get());
    player->Init(id, pa, "Given1a&Family1a", 1, club, 0, cntry, attr, attr, attr, attr, 50.0f, 0, BirthFor(age), 1);
    return *root->PlayerMgr().Add(std::move(player));
  }

  CoachData& AddCoach(int id, int cntry, float attr, int age = 45, int pa = 95) {
    auto coach = std::make_unique<CoachData>(root.get());
    coach->Init(id, pa, "Given1a&Family1a", 1, 1, 0, cntry, BirthFor(age), 1, attr, attr, attr, attr, 50.0f);
    return *root->CoachMgr().Add(std::move(coach));
  }

  // A registered club of the country; owner field 0 (no books) unless set.
  ClubData& AddClub(int id, int cntry, int std_player, int owner = 0) {
    auto club = std::make_unique<ClubData>(root.get());
    club->Init(id, "City1&ClubName" + std::to_string(id), ClubKindMember, 1, cntry, 1000, std_player);
    club->Fiscal().Tycon(owner);
    return *root->ClubMgr().Add(std::move(club));
  }

  // Removes every club of the tables, so a test sees only its own.
  void DropClubs() {
    for (int id : root->ClubMgr().Datas().Keys()) root->ClubMgr().Del(id);
  }

  static void SetMoney(UnionData& u, std::int64_t money) { u.AddMoney(money - u.Money()); }
  static void SetPower(UnionData& u, int power) { u.AddPower(power - u.Power()); }

  void Date(int date) { root->TimeMgr()->Init(date); }

  std::string Packed() const { return Json::Write(JsonValue(root->Pack())); }

  // Takes every queued event off the queue: its name and its arguments as JSON text.
  std::vector<std::pair<std::string, std::string>> Drain() {
    std::vector<std::pair<std::string, std::string>> list;
    while (EventData* first = root->EventMgr()->First()) {
      list.emplace_back(first->name, Json::Write(JsonValue(first->args)));
      root->EventMgr()->Remove();
    }
    return list;
  }

  std::size_t CountNews(const std::string& desc) const {
    std::size_t n = 0;
    for (const auto& note : root->Notes()) n += note.Desc() == desc ? 1 : 0;
    return n;
  }
};
