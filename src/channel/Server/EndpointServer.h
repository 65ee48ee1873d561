// A local stand-in for the maker's service endpoints: an HTTP/1.1 server on the
// loopback interface only, answering the seven services (/pos, /ctrl, /upd, /link,
// /rec, /cred, /pbz) in one of several scenarios. Tests start it in-process on a free
// port and send the real requests to it; `tolmar-endpoints` runs it by hand for the
// desktop. It is bounded: at most kMaxClients connections at a time, request heads of
// at most 16 KiB, and every connection closed after one answer or a few seconds idle.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace chnl {

enum class EndpointScenario {
  Normal,          // complete replies; the installed version is current
  OptionalUpdate,  // a newer version exists
  ForcedUpdate,    // the installed version is below the lowest accepted one
  Empty,           // status 200 with an empty body
  Incomplete,      // objects lacking members
  Malformed,       // bodies that are not JSON (and a word list that is not Base64)
  ErrorStatus,     // 500 for every service
  Slow,            // no answer until the server stops (the client's time-out decides)
  Oversized,       // a 200 body beyond the client's size limit
};

class EndpointServer {
 public:
  static constexpr std::size_t kMaxClients = 32;
  static constexpr std::size_t kOversizedBytes = 5u << 20;

  // port 0: any free port.
  explicit EndpointServer(EndpointScenario scenario = EndpointScenario::Normal, int port = 0);
  ~EndpointServer();
  EndpointServer(const EndpointServer&) = delete;
  EndpointServer& operator=(const EndpointServer&) = delete;

  bool ok() const { return listen_fd_ >= 0; }
  int port() const { return port_; }
  std::string Url(std::string_view path) const;
  void SetScenario(EndpointScenario scenario) { scenario_.store(scenario); }
  EndpointScenario scenario() const { return scenario_.load(); }
  // Request targets received so far, in order ("/ctrl?game_id=1&chnl_id=10000").
  std::vector<std::string> Requests() const;
  void Stop();

  static std::optional<EndpointScenario> ScenarioFromName(std::string_view name);
  static const char* NameOf(EndpointScenario scenario);
  // The status and body answered for a path (without its query) in a scenario.
  static std::pair<int, std::string> Answer(EndpointScenario scenario, std::string_view path, int port);
  // The word list the normal scenario sends, before encoding.
  static std::string NormalWords() { return "badword|违禁词"; }

 private:
  void AcceptLoop();
  void Serve(int fd);

  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<EndpointScenario> scenario_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> clients_{0};
  std::thread acceptor_;
  mutable std::mutex mu_;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> workers_;
  std::vector<std::string> requests_;
};

}  // namespace chnl
