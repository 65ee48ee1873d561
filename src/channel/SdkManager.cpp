/*
 * Reads the two descriptions in Init, then plays the step lists through the facade. Load and Work
 * each start one list; Exec hands every service of a step a report action, and the last report of
 * the step calls Exec for the next position, until the end action runs. Init has to succeed first
 * for services to be reached, but Load and Work run their end actions without it. Reports may
 * arrive late, so they carry the run number and are dropped once the manager they belong to is
 * gone.
 */
#include "channel/SdkManager.h"

#include <algorithm>
#include <exception>

#include "channel/Base/LogTool.h"
#include "channel/Chnl/ChnlControl.h"
#include "engine/Engine.h"
#include "engine/Files.h"

namespace chnl {
namespace {

// Lives outside the manager so that Reset does not restart it. A new manager may get the address
// of the old one, and then only the number tells their reports apart.
std::uint64_t& RunCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

std::unique_ptr<SdkManager>& Slot();

constexpr std::string_view kNeverReports = "QzrSndHandler";

}  // namespace

SdkManager& SdkManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot.reset(new SdkManager());
    slot->run_ = ++RunCounter();
  }
  return *slot;
}

namespace {
std::unique_ptr<SdkManager>& Slot() {
  static std::unique_ptr<SdkManager> slot;
  return slot;
}
}  // namespace

void SdkManager::Reset() { Slot().reset(); }

SdkManager::StepList SdkManager::ReadSteps(const JsonValue* list, const char* which) {
  StepList steps;
  if (!list) return steps;
  if (!list->IsList()) {
    LogTool::Error(std::string("流程配置错误: \"") + which + "\" is not a list");
    return steps;
  }
  for (const JsonValue& item : list->AsList()) {
    Step step;
    // Kept as a step without services, which Exec passes over, so the positions of the steps after
    // it still match the description.
    if (!item.IsTable()) {
      LogTool::Error(std::string("流程配置错误: a step of \"") + which + "\" is not an object");
      steps.push_back(std::move(step));
      continue;
    }
    if (const JsonValue* kind = item.Find("kind"); kind && !kind->IsNone()) {
      auto value = ParseInt32(TextOf(*kind));
      // Only the value 1 makes an Init step; a missing, null, unreadable or other kind gives a
      // Call step.
      step.kind = value && *value == 1 ? FlowType::Init : FlowType::Call;
    }
    const JsonValue* servs = item.Find("servs");
    if (servs && servs->IsList()) {
      for (const JsonValue& name : servs->AsList()) {
        if (name.IsNone()) continue;
        std::string text = TextOf(name);
        // Names are compared within one step only: a service may be initialised in one step and
        // called in a later one.
        if (std::find(step.servs.begin(), step.servs.end(), text) != step.servs.end()) {
          LogTool::Error("流程配置错误: service " + text + " named twice in one step of \"" + which + "\"");
          continue;
        }
        step.servs.push_back(std::move(text));
      }
    }
    if (step.servs.empty()) {
      LogTool::Warn(std::string("a step of \"") + which + "\" names no service and ends at once");
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

void SdkManager::Init() {
  // Only success blocks a further call, so Init can be tried again after a failure.
  if (is_inited_) return;
  auto flow_text = engine::Resources::Load("flow");
  JsonValue flow;
  try {
    if (flow_text) flow = JsonTool::jsonDecode(*flow_text);
  } catch (const std::exception&) {
    flow = JsonValue();
  }
  // A missing resource and text that does not decode both leave flow without a table, so this one
  // test covers them.
  if (!flow.IsTable()) {
    flow_args_ = JsonValue();
    LogTool::Error("流程配置错误");
    return;
  }
  flow_args_ = flow;
  auto chnl_text = engine::Resources::Load("chnl");
  if (!chnl_text) {
    LogTool::Error("渠道配置错误");
    return;
  }
  JsonValue chnl;
  try {
    chnl = JsonTool::jsonDecode(*chnl_text);
  } catch (const std::exception&) {
    LogTool::Error("渠道配置错误");
    return;
  }
  // A channel description that decodes to something other than an object counts as an empty one,
  // and the start-up goes on.
  if (!chnl.IsTable()) chnl = JsonValue();
  auto* engine = engine::Engine::Current();
  if (!engine) {
    LogTool::Error("渠道配置错误: no engine to carry the channel services");
    return;
  }
  // The lists are read before the "SDK" object is made, so a failure here leaves no persistent
  // object behind.
  try {
    load_ = std::make_shared<StepList>(ReadSteps(flow_args_.Find("load"), "load"));
    work_ = std::make_shared<StepList>(ReadSteps(flow_args_.Find("work"), "work"));
  } catch (const std::exception&) {
    LogTool::Error("流程配置错误");
    return;
  }
  engine::Object* sdk = engine::Object::Create("SDK");
  engine->DontDestroyOnLoad(sdk);
  chnl_ctrl_ = sdk->AddComponent<ChnlControl>();
  chnl_ctrl_->Init(chnl);
  // Set last: each early return above leaves it false, which sends Load and Work down their short
  // path.
  is_inited_ = true;
}

void SdkManager::Load(Action end) {
  // A second call returns without running its end action.
  if (load_executed_) return;
  load_executed_ = true;
  auto done = [this, end = std::move(end), run = run_] {
    // The slot is compared first because this may already be destroyed; run_ is read only once the
    // slot is known to hold this manager.
    if (!Slot() || Slot().get() != this || run_ != run) return;
    load_completed_ = true;
    if (end) end();
  };
  if (!is_inited_) {
    LogTool::Error("SDK 还没初始化: the start-up goes on without the channel services");
    done();
    return;
  }
  Run(load_, done);
}

void SdkManager::Work(Action end) {
  if (work_executed_) return;
  work_executed_ = true;
  if (!is_inited_) {
    LogTool::Error("SDK 还没初始化: the game goes on without the channel services");
    if (end) end();
    return;
  }
  Run(work_, std::move(end));
}

void SdkManager::Run(const std::shared_ptr<const StepList>& list, Action end) { Exec(list, 0, std::move(end)); }

// The list is held by shared pointer, here and in each report, so the steps outlive a Reset while
// reports are pending.
void SdkManager::Exec(std::shared_ptr<const StepList> list, std::size_t position, Action end) {
  // Every step that ends at once (empty, or all its services answering inside their
  // calls) moves straight on; the loop keeps that from nesting one call per step.
  while (position < list->size() && (*list)[position].servs.empty()) ++position;
  if (position >= list->size()) {
    if (end) end();
    return;
  }
  const Step& step = (*list)[position];
  ChnlControl* facade = chnl_ctrl_;
  struct StepState {
    std::size_t serv_count = 0;
    std::size_t serv_index = 0;
    bool ended = false;
  };
  auto state = std::make_shared<StepState>();
  state->serv_count = step.servs.size();
  const std::uint64_t run = run_;

  // Each call makes a fresh reported flag for one service, while state is shared by the whole
  // step. A service that reports twice therefore cannot stand in for another.
  auto make_report = [this, state, list, position, end, run] {
    auto reported = std::make_shared<bool>(false);
    return [this, state, list, position, end, run, reported] {
      if (*reported || state->ended) return;
      *reported = true;
      if (!Slot() || Slot().get() != this || run_ != run) return;
      // With two services the first report gives 1 >= 2 and waits; the second gives 2 >= 2 and
      // starts the next step.
      if (++state->serv_index >= state->serv_count) {
        state->ended = true;
        Exec(list, position + 1, end);
      }
    };
  };

  // Copy the names: reports may run later steps while this loop is still going.
  const std::vector<std::string> names = step.servs;
  const FlowType kind = step.kind;
  for (const std::string& name : names) {
    Action report = make_report();
    if (!facade) {
      report();
      continue;
    }
    if (kind == FlowType::Init) {
      // The test is made before the call, and the substitute report follows it. Should the service
      // report after all, the reported flag keeps it from counting twice.
      const bool silent = facade->EntryHandler(name) == kNeverReports;
      facade->Init(name, report);
      if (silent) {
        LogTool::Error("service " + name + " never reports; the flow goes on without waiting for it");
        report();
      }
    } else if (ignoredFlowServers.count(name)) {
      // The ignore list acts on Call steps only; an Init step still initialises such a service.
      LogTool::Norm("跳过流程 Call: " + name);
      report();
    } else {
      // The cast gives null for a null handler as well, so an unknown name is not taken for a
      // silent service.
      const bool silent = dynamic_cast<SndHandler*>(facade->Get(name)) != nullptr;
      facade->Call(name, report);
      if (silent) {
        LogTool::Error("service " + name + " never reports; the flow goes on without waiting for it");
        report();
      }
    }
  }
}

}  // namespace chnl
