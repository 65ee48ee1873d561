// The key-value preference store: ints, floats and strings under text keys, kept in
// memory and written to permanent storage on an explicit Save. The game keeps its
// settings here; tests install an in-memory store.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int def = 0) const = 0;
  virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view def = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes the store to permanent storage; false when that failed (the values stay).
  virtual bool Save() = 0;
};

// Values held in memory only; Save counts the calls, for tests.
class MemoryPrefStore : public PrefStore {
 public:
  using Value = std::variant<int, float, std::string>;
  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int def = 0) const override;
  float GetFloat(std::string_view key, float def = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view def = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

  int save_count() const { return save_count_; }
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 protected:
  std::map<std::string, Value, std::less<>> values_;
  int save_count_ = 0;
};

// Values kept in one file, read when the store is made and replaced whole on Save
// (written to a temporary file beside it, then renamed over it).
class FilePrefStore : public MemoryPrefStore {
 public:
  explicit FilePrefStore(std::string path);
  bool Save() override;
  const std::string& path() const { return path_; }

 private:
  void Load();
  std::string path_;
};

class Prefs {
 public:
  // The store in use; a memory store until one is installed.
  static PrefStore& Store();
  static void Install(std::unique_ptr<PrefStore> store);
  // The default file: $XDG_CONFIG_HOME/tolmar/prefs (or ~/.config/tolmar/prefs).
  static std::string DefaultPath();
};

}  // namespace engine
