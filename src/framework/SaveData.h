// The base of every saved object: it reads itself from a decoded JSON object (`Init`)
// and writes a new one (`Pack`). Members are read through DataTool, which keeps a
// default for a missing member, so a table without some members still gives a usable
// object.
#pragma once

#include "framework/Json.h"

class SaveData {
 public:
  virtual ~SaveData() = default;
  // Reads the saved state; a null table leaves the object as it is.
  virtual void Init(const JsonObject* table) = 0;
  // A new table holding the saved state; the object is unchanged.
  virtual JsonObjectPtr Pack() const = 0;

 protected:
  SaveData() = default;
  SaveData(const SaveData&) = default;
  SaveData& operator=(const SaveData&) = default;
};
