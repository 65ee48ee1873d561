// A small world for the people and team tests: the hand-made table set, a game root on
// a fixed date with country 101 as the player's, every country of the tables and a
// fixed random seed.
#pragma once

#include <memory>
#include <string>

#include "../config/ConfTestSupport.h"
#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeData.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

class PeopleWorld {
 public:
  static constexpr int kToday = 20250110;
  static constexpr int kMaster = 101;
  static constexpr int kOther = 102;

  PeopleWorld() : scope_(TestDataSet("world_min")) {
    ConfManager::Instance().LoadAll();
    GameTool::SetSeed(20250110);
    root = std::make_unique<ChiefData>();
    root->TimeMgr()->Init(kToday);
    root->Chose(kMaster);
    root->CntryMgr().Init();
  }

  CntryData& Cntry(int id) { return *root->CntryMgr().GetData(id); }

  // A registered club of the country with the given player standard.
  ClubData& AddClub(int id, int cntry, int std_player, int kind = ClubKindMember) {
    auto club = std::make_unique<ClubData>(root.get());
    club->Init(id, "City1&ClubName" + std::to_string(id), kind, 0, cntry, 1000, std_player);
    return *root->ClubMgr().Add(std::move(club));
  }

  // A registered player born so that he is `age` today, with equal attributes.
  PlayerData& AddPlayer(int id, int cntry, int club, int place, float attr, int age = 25, float ambit = 50.0f) {
    auto player = std::make_unique<PlayerData>(root.get());
    player->Init(id, 90, "Given1a&Family1a", 1, club, 0, cntry, attr, attr, attr, attr, ambit, 0, BirthFor(age), place);
    return *root->PlayerMgr().Add(std::move(player));
  }

  CoachData& AddCoach(int id, int cntry, float attr, int age = 45, int pa = 90) {
    auto coach = std::make_unique<CoachData>(root.get());
    coach->Init(id, pa, "Given1a&Family1a", 1, 1, 0, cntry, BirthFor(age), 1, attr, attr, attr, attr, 50.0f);
    return *root->CoachMgr().Add(std::move(coach));
  }

  JudgeData& AddJudge(int id, int cntry, float attr, int age = 30, int pa = 90) {
    auto judge = std::make_unique<JudgeData>(root.get());
    judge->Init(id, pa, "Given1a&Family1a", 1, 1, 0, cntry, BirthFor(age), attr, attr, attr, attr, 50.0f);
    return *root->JudgeMgr().Add(std::move(judge));
  }

  // Born on 1 January: `age` on 10 January of this year.
  static int BirthFor(int age) { return (kToday / 10000 - age + 1) * 10000 + 101; }

  // Moves the calendar on by whole days, raising the root's advance.
  void Days(int n) {
    for (int i = 0; i < n; ++i) root->TimeMgr()->Work();
  }

  static bool HasNote(const FigureData& f, const std::string& desc) {
    for (const auto& n : f.Notes()) {
      if (n.Desc() == desc) return true;
    }
    return false;
  }
  bool HasNews(const std::string& desc) const {
    for (const auto& n : root->Notes()) {
      if (n.Desc() == desc) return true;
    }
    return false;
  }

 private:
  ResourceFolderScope scope_;
  // The small table set leaves some tables out; their load errors are expected here.
  engine::LogCapture log_;

 public:
  std::unique_ptr<ChiefData> root;
};
