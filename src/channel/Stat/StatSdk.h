// The analytics SDK the statistics service drives: a start with the application key and
// the channel id, events with and without a label, and page visits. This build has no
// vendor SDK; SimStatSdk stands in and records what it was given.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace chnl {

class StatSdk {
 public:
  virtual ~StatSdk() = default;
  virtual void Start(const std::string& app_key, const std::string& channel_id) = 0;
  virtual void Event(const std::string& id) = 0;
  virtual void Event(const std::string& id, const std::string& label) = 0;
  virtual void PageBegin(const std::string& page) = 0;
  virtual void PageEnd(const std::string& page) = 0;

  // The SDK in use (a SimStatSdk unless another is installed).
  static StatSdk& Current();
  static void Install(std::unique_ptr<StatSdk> sdk);
};

// Keeps every call as a line ("start <channel>", "event id", "event id label",
// "begin page", "end page"); the application key is held, never written out.
class SimStatSdk : public StatSdk {
 public:
  void Start(const std::string& app_key, const std::string& channel_id) override;
  void Event(const std::string& id) override { calls.push_back("event " + id); }
  void Event(const std::string& id, const std::string& label) override { calls.push_back("event " + id + " " + label); }
  void PageBegin(const std::string& page) override { calls.push_back("begin " + page); }
  void PageEnd(const std::string& page) override { calls.push_back("end " + page); }

  bool started = false;
  bool has_key = false;
  std::vector<std::string> calls;
};

}  // namespace chnl
