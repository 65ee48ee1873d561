#include "channel/Base/ServHandler.h"

#include <exception>
#include <utility>

#include "channel/Base/LogTool.h"
#include "channel/Chnl/ChnlControl.h"
#include "engine/Engine.h"

namespace chnl {

void ServHandler::Init(ChnlControl* facade, const JsonValue& settings, Action back) {
  chnl_ctrl = facade;
  back_ = std::move(back);
  Init(settings);
}

void ServHandler::Call(Action back) {
  back_ = std::move(back);
  Call();
}

void ServHandler::Back() {
  Action pending = std::move(back_);
  back_ = nullptr;
  if (pending) pending();
}

engine::HttpOptions NetHandler::DefaultRequestOptions() {
  engine::HttpOptions options;
  options.timeout_seconds = 60.0;
  options.connect_timeout_seconds = 60.0;
  options.max_body_bytes = 4u << 20;
  options.max_redirects = 5;
  return options;
}

engine::HttpOptions& NetHandler::RequestOptions() {
  static engine::HttpOptions options = DefaultRequestOptions();
  return options;
}

std::string NetHandler::GameChnlQuery() const {
  const int game = chnl_ctrl ? chnl_ctrl->Game() : 0;
  const int chnl = chnl_ctrl ? chnl_ctrl->Chnl() : 0;
  return "?game_id=" + std::to_string(game) + "&chnl_id=" + std::to_string(chnl);
}

engine::Routine NetHandler::Get(std::string uri) {
  auto* engine = engine::Engine::Current();
  if (!engine) {
    LogTool::Error("Server Data Load Fail: no engine to send the request");
    Back();
    co_return;
  }
  std::shared_ptr<engine::HttpRequest> request = engine->Http().Get(std::move(uri), RequestOptions());
  co_yield request;
  const engine::HttpResult& result = request->result();
  try {
    if (!result.transport_ok) {
      LogTool::Error("Server Data Load Fail: " + (result.error.empty() ? std::string("no answer") : result.error));
    } else if (result.status >= 400) {
      LogTool::Error("Server Data Load Fail: HTTP " + std::to_string(result.status));
    } else if (result.status == 200) {
      Parse(result.body);
    } else {
      LogTool::Error("Server Data Load Error: " + std::to_string(result.status));
    }
  } catch (const std::exception& e) {
    LogTool::Error(std::string("server reply not read: ") + e.what());
  } catch (...) {
    LogTool::Error("server reply not read");
  }
  Back();
}

void NetHandler::StartGet(std::string uri) {
  if (!IsActive()) {
    LogTool::Error("Server Data Load Fail: the service object is not active");
    Back();
    return;
  }
  StartRoutine(Get(std::move(uri)));
}

void AdsHandler::DoShowback(AdvertCode code) {
  AdCallback call = std::move(ad_call);
  ad_call = nullptr;
  if (call) call(code);
}

}  // namespace chnl
