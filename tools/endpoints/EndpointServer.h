// A local stand-in for the maker's service endpoints: an HTTP/1.1 server on the
// loopback interface only, answering the seven services (/pos, /ctrl, /upd, /link,
// /rec, /cred, /pbz) and the icons their lists name (/icon/N.png), in one of several
// scenarios. Tests start it in-process on a free port and send the real requests to
// it; `tolmar-endpoints` runs it by hand for the desktop. It is bounded: at most
// kMaxClients connections at a time, request heads of at most 16 KiB, every
// connection closed after one answer or a few seconds idle, and an answer that the
// client does not take within kSendTimeoutMs abandoned, so stopping never waits on a
// client that stopped reading.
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

namespace endpoints {

enum class EndpointScenario {
  Normal,          // complete replies; the installed version is current
  OptionalUpdate,  // a newer version exists
  ForcedUpdate,    // the installed version is below the lowest accepted one
  Empty,           // status 200 with an empty body
  Incomplete,      // lists with entries lacking members or holding bad values, icons too large
  Malformed,       // bodies that are not JSON (and a word list that is not Base64, icons that are no images)
  ErrorStatus,     // 500 for every service
  Slow,            // no answer until the server stops (the client's time-out decides)
  Oversized,       // a 200 body beyond the client's size limit
};

struct EndpointAnswer {
  int status = 200;
  std::string body;
  std::string content_type = "application/json; charset=utf-8";
};

class EndpointServer {
 public:
  static constexpr std::size_t kMaxClients = 32;
  static constexpr std::size_t kOversizedBytes = 5u << 20;
  static constexpr int kSendTimeoutMs = 3000;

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
  // Connections being served now.
  std::size_t Clients() const { return clients_.load(); }
  void Stop();

  static std::optional<EndpointScenario> ScenarioFromName(std::string_view name);
  static const char* NameOf(EndpointScenario scenario);
  static const std::vector<EndpointScenario>& AllScenarios();
  // What is answered for a path (without its query) in a scenario.
  static EndpointAnswer Answer(EndpointScenario scenario, std::string_view path, int port);
  // The word list the normal scenario sends, before encoding.
  static std::string NormalWords() { return "badword|违禁词"; }
  // The icon "/icon/N.png" answers: a w × h PNG in the colour of N.
  static std::string IconPng(int n, int w, int h);

 private:
  void AcceptLoop();
  void Serve(int fd);
  // Sends everything, unless the client takes nothing for kSendTimeoutMs or the
  // server stops.
  bool SendAll(int fd, std::string_view data);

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

// A decimal integer filling the whole text, or none.
std::optional<int> ParseNumber(std::string_view text);

}  // namespace endpoints
