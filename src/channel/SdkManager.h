// Brings the channel layer up: reads the flow description "flow" and the channel
// description "chnl", makes the persistent object "SDK" with the facade, and runs the
// flow's step lists: "load" during start-up, "work" once the main scene is up. A step
// names services; an Init step initialises each, a Call step calls each, and the next
// step starts when every service of the step has reported once.
//
// Start-up never waits for ever on a broken description: when Init failed, Load and
// Work still run their end actions; an empty step ends at once; a name repeated in a
// step counts once; a service that never reports is counted on its behalf; a service
// reporting twice is counted once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "channel/Base/JsonTool.h"
#include "channel/Base/ServHandler.h"

namespace chnl {

class ChnlControl;

class SdkManager {
 public:
  enum class FlowType : std::int32_t { Init = 1, Call = 2 };

  struct Step {
    std::vector<std::string> servs;
    FlowType kind = FlowType::Call;
  };
  using StepList = std::vector<Step>;

  static SdkManager& Instance();

  void AddIgnoredFlowServer(const std::string& server) { ignoredFlowServers.insert(server); }
  void Init();
  void Load(Action end);
  void Work(Action end);

  bool IsInited() const { return is_inited_; }
  bool LoadExecuted() const { return load_executed_; }
  bool LoadCompleted() const { return load_completed_; }
  bool WorkExecuted() const { return work_executed_; }

  const JsonValue& flow_args() const { return flow_args_; }
  ChnlControl* chnl_ctrl() const { return chnl_ctrl_; }
  // The step lists as read from "flow" (after the checks above).
  const StepList& LoadSteps() const { return *load_; }
  const StepList& WorkSteps() const { return *work_; }

  // Reads one step list; problems are logged and mended as described above.
  static StepList ReadSteps(const JsonValue* list, const char* which);

  // Forgets everything (a new run in tests); reports of the old run are ignored.
  static void Reset();

 private:
  SdkManager() = default;
  void Exec(std::shared_ptr<const StepList> list, std::size_t position, Action end);
  void Run(const std::shared_ptr<const StepList>& list, Action end);

  JsonValue flow_args_;
  ChnlControl* chnl_ctrl_ = nullptr;
  std::set<std::string> ignoredFlowServers;
  std::shared_ptr<const StepList> load_ = std::make_shared<StepList>();
  std::shared_ptr<const StepList> work_ = std::make_shared<StepList>();
  bool is_inited_ = false;
  bool load_executed_ = false;
  bool load_completed_ = false;
  bool work_executed_ = false;
  std::uint64_t run_ = 0;
};

}  // namespace chnl
