// Points the resource folder at a hand-made table set for the life of a test.
#pragma once

#include <string>

#include "engine/Files.h"

class ResourceFolderScope {
 public:
  explicit ResourceFolderScope(const std::string& folder) : old_(engine::Resources::Folder()) {
    engine::Resources::SetFolder(folder);
  }
  ~ResourceFolderScope() { engine::Resources::SetFolder(old_); }
  ResourceFolderScope(const ResourceFolderScope&) = delete;
  ResourceFolderScope& operator=(const ResourceFolderScope&) = delete;

 private:
  std::string old_;
};

inline std::string TestDataSet(const std::string& name) { return std::string(TOLMAR_TEST_DATA) + "/" + name; }
