/*
 * Runs each HTTP request as a routine on a host component and passes the outcome to the caller's
 * handler. The public Async calls pick the method and move their arguments into Request, and
 * Launch hands the resulting routine to the host. Address lookup and escaping go straight to the
 * engine.
 */
#include "framework/NetworkTool.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

enum class Method { Get, PostText, PostForm };

engine::HttpOptions Options() {
  engine::HttpOptions options = engine::Engine::Instance().Http().DefaultOptions();
  options.timeout_seconds = NetworkTool::kTimeoutSeconds;
  return options;
}

// Parameters are taken by value so that the routine's own frame holds them across the suspension;
// references could dangle once AsyncGet or AsyncPost has returned.
engine::Routine Request(Method method, std::string url, std::string data, engine::HttpFields form,
                        ToolEvent<std::string> handler) {
  auto& http = engine::Engine::Instance().Http();
  std::shared_ptr<engine::HttpRequest> request;
  switch (method) {
    case Method::Get:
      request = http.Get(std::move(url), Options());
      break;
    case Method::PostText:
      request = http.Post(std::move(url), data.empty() ? std::string() : engine::HttpClient::UrlEncode(data),
                          "application/x-www-form-urlencoded", Options());
      break;
    case Method::PostForm:
      request = http.Post(std::move(url), engine::HttpClient::FormEncode(form), "application/x-www-form-urlencoded",
                          Options());
      break;
  }
  // A request that is already done is not yielded, so its result is handled without another wait.
  if (!request->IsDone()) co_yield request;
  const engine::HttpResult& result = request->result();
  if (result.transport_ok) {
    // Only 200 counts as success: a 204 reaches the handler with false, just as a 404 does.
    if (result.status == 200) {
      // The handler may be empty, and calling an empty std::function would throw.
      if (handler) handler(true, result.body);
      co_return;
    }
    if (method == Method::Get) engine::Log::Info(std::to_string(result.status));
    if (handler) handler(false, result.body);
    co_return;
  }
  engine::Log::Info(result.error);
  if (handler) handler(false, result.error);
}

void Launch(engine::Component* host, engine::Routine routine) {
  // Without a host the routine is dropped and the handler is never called; the log entry is the
  // only sign.
  if (!host) {
    engine::Log::Error("NetworkTool: a request needs a host component");
    return;
  }
  host->StartRoutine(std::move(routine));
}

}  // namespace

std::string NetworkTool::GetIPv4() { return GetIPAddr(engine::AddressFamily::IPv4); }
std::string NetworkTool::GetIPv6() { return GetIPAddr(engine::AddressFamily::IPv6); }

std::string NetworkTool::GetIPAddr(engine::AddressFamily family) {
  for (const auto& iface : engine::Device::NetworkInterfaces()) {
    for (const auto& address : iface.addresses) {
      if (address.family == family) return address.text;
    }
  }
  return "";
}

std::string NetworkTool::UrlEncode(std::string_view info) { return engine::HttpClient::UrlEncode(info); }

void NetworkTool::AsyncGet(engine::Component* host, std::string url, ToolEvent<std::string> handler) {
  Launch(host, Request(Method::Get, std::move(url), {}, {}, std::move(handler)));
}

void NetworkTool::AsyncPost(engine::Component* host, std::string url, std::string data,
                            ToolEvent<std::string> handler) {
  Launch(host, Request(Method::PostText, std::move(url), std::move(data), {}, std::move(handler)));
}

void NetworkTool::AsyncPost(engine::Component* host, std::string url, engine::HttpFields form,
                            ToolEvent<std::string> handler) {
  Launch(host, Request(Method::PostForm, std::move(url), {}, std::move(form), std::move(handler)));
}
