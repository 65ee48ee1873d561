// Media outlets of the countries: a standing (impact) held between two global limits
// and the level band it falls in.
#pragma once

#include <string>
#include <vector>

#include "config/AwardItem.h"
#include "config/MediaItem.h"
#include "framework/IdentSet.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

class ChiefData;

class MediaData final : public UnitData<ChiefData> {
 public:
  explicit MediaData(ChiefData* main) : UnitData<ChiefData>(main) {}

  void Init(const MediaItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  int CalcLevel() const;
  // Moves the impact and keeps it within the global limits.
  void UpdImpact(int value);

  int ID() const { return id_; }
  int Level() const { return level_; }
  int Impact() const { return impact_; }
  const MediaItem* Conf() const;
  std::string Name() const;
  int Cntry() const;
  bool OfMaster() const;
  std::vector<const AwardItem*> Awards() const;

 private:
  int id_ = 0;
  int level_ = 0;
  int impact_ = 0;
  IdentSet awards_;
};

class MediaMgr : public UnitMgr<ChiefData, MediaData> {
 public:
  explicit MediaMgr(ChiefData* main) : UnitMgr<ChiefData, MediaData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
};
