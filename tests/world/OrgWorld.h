// A whole small world for the organisation tests: the hand-made table set, a new game
// on a fixed date with country 101 as the player's, every registry filled from the
// tables, linked, and ranked once; a fixed random seed.
#pragma once

#include <memory>
#include <string>

#include "../config/ConfTestSupport.h"
#include "config/ConfManager.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/assist/AssistData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/MediaData.h"
#include "world/club/TyconData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

class OrgWorld {
 public:
  static constexpr int kToday = 20250110;
  static constexpr int kMaster = 101;

  explicit OrgWorld(int today = kToday) : scope_(TestDataSet("world_min")) {
    ConfManager::Instance().LoadAll();
    GameTool::SetSeed(7);
    root = std::make_unique<ChiefData>();
    Build(*root, today);
  }

  // The registries of a new game, in the root's order, then the links and rankings.
  static void Build(ChiefData& r, int today) {
    r.TimeMgr()->Init(today);
    r.Chose(kMaster);
    r.World()->Init();
    r.Assist()->Init();
    r.ContMgr().Init();
    r.AreaMgr().Init();
    r.CntryMgr().Init();
    r.CityMgr().Init();
    r.ClubMgr().Init();
    r.FieldMgr().Init();
    r.MatchMgr().Init();
    r.MediaMgr().Init();
    r.TyconMgr().Init();
    r.PlayerMgr().Init();
    r.CoachMgr().Init();
    r.JudgeMgr().Init();
    r.TimingMgr().Init();
    r.RelateData();
    r.World()->CntryRank(true);
    r.World()->MatchRank(true);
    r.World()->ClubRank(true);
  }

  void Days(int n) {
    for (int i = 0; i < n; ++i) root->TimeMgr()->Work();
  }

  bool HasNews(const std::string& desc) const {
    for (const auto& n : root->Notes()) {
      if (n.Desc() == desc) return true;
    }
    return false;
  }

  static void SetConst(const std::string& key, int value) { ConfManager::Instance().ConstInts.Set(key, value); }

  CntryData& Cntry(int id) { return *root->CntryMgr().GetData(id); }
  ClubData& Club(int id) { return *root->ClubMgr().GetData(id); }

  std::unique_ptr<ChiefData> root;

 private:
  ResourceFolderScope scope_;
};
