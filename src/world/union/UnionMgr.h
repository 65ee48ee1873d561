// Every association of the game by association id: the world body, continents,
// regions and countries. Not saved: the game root rebuilds it after every creation
// and load. The associations live as long as the game, so the lookup holds plain links.
#pragma once

#include "framework/Ordered.h"

class UnionData;

class UnionMgr {
 public:
  void Init() { datas_.Clear(); }
  // Stores the association under its id when that is 0 or more, replacing an earlier one.
  void Append(UnionData* data);
  UnionData* GetData(int id) const { return datas_.Get(id, nullptr); }
  void Remove(int id) { datas_.Erase(id); }
  const OrderedMap<int, UnionData*>& Datas() const { return datas_; }

 private:
  OrderedMap<int, UnionData*> datas_;
};
