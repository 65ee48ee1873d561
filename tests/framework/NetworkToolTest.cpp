/*
 * Exercises the network, device and platform tools against a live engine, with a small HTTP server
 * on loopback as the remote end. The server answers from its own thread while the test thread
 * steps the engine, and a Reply records what the request's handler is given. The device and
 * platform tests need no server but change process-wide preferences and the editor flag, which
 * they reset before they end.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "framework/DeviceTool.h"
#include "framework/GameToolDevice.h"
#include "framework/GameToolRandom.h"
#include "framework/NetworkTool.h"
#include "framework/PlatformTool.h"
#include "framework/SystemTool.h"

namespace {

// Listens on 127.0.0.1; serves one connection at a time from its own thread:
// "/ok" 200 "fine", "/missing" 404 "gone", "/echo" 200 "<method>|<type>|<body>".
class TinyServer {
 public:
  // Port 0 in the zeroed address lets the system pick a free port, and getsockname reads it back
  // for Url. With serve false the socket listens but nothing accepts, so a client can connect and
  // then waits unanswered. The thread starts last, once fd_ and port_ are set.
  explicit TinyServer(bool serve = true) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 8) != 0) {
      ADD_FAILURE() << "cannot listen on loopback";
      return;
    }
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (serve) thread_ = std::thread([this] { Loop(); });
  }
  // The order matters: stop_ ends both loops within about one 20 ms poll, join waits for the
  // thread, and only then is the descriptor closed, so the thread never polls a closed one.
  ~TinyServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    close(fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c >= 0) Serve(c);
    }
  }
  // Reads until head and body are complete, the peer closes, stop_ is set or 500 rounds pass
  // (about 10 s of silence). c is closed on both ways out.
  void Serve(int c) {
    std::string data;
    char buf[2048];
    std::size_t head_end = std::string::npos;
    std::size_t need = 0;
    for (int tries = 0; tries < 500 && !stop_; ++tries) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = read(c, buf, sizeof buf);
      if (n <= 0) break;
      data.append(buf, static_cast<std::size_t>(n));
      if (head_end == std::string::npos && (head_end = data.find("\r\n\r\n")) != std::string::npos) {
        auto at = data.find("Content-Length: ");
        // need is the size of the whole request: head_end 100 and a length of 5 give 100 + 4 + 5 =
        // 109. A match beyond head_end is body text, so the length then counts as 0.
        need = head_end + 4 + (at != std::string::npos && at < head_end ? std::stoul(data.substr(at + 16)) : 0);
      }
      if (head_end != std::string::npos && data.size() >= need) break;
    }
    if (head_end == std::string::npos) {
      close(c);
      return;
    }
    std::string method = data.substr(0, data.find(' '));
    // In "GET /ok HTTP/1.1" the method has 3 characters and the second space is at 7, so 7 - 3 - 1
    // = 3 characters from index 4 give "/ok".
    std::string path = data.substr(method.size() + 1, data.find(' ', method.size() + 1) - method.size() - 1);
    std::string type;
    auto at = data.find("Content-Type: ");
    if (at != std::string::npos && at < head_end) type = data.substr(at + 14, data.find("\r\n", at) - at - 14);
    int status = 200;
    std::string body;
    if (path == "/ok") {
      body = "fine";
    } else if (path == "/echo") {
      body = method + "|" + type + "|" + data.substr(head_end + 4);
    } else {
      status = 404;
      body = "gone";
    }
    // Content-Length tells the client where the body ends. MSG_NOSIGNAL makes sending to a client
    // that has gone fail quietly, where SIGPIPE would end the test process.
    std::string answer = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n" + body;
    (void)!send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(c);
  }

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The handler captures this, so a Reply must stay in place until no request can call it. Calls are
// counted, not just flagged, so that a second report shows.
struct Reply {
  int calls = 0;
  bool flag = false;
  std::string data;
  ToolEvent<std::string> Handler() {
    return [this](bool f, std::string d) {
      ++calls;
      flag = f;
      data = std::move(d);
    };
  }
};

struct NetworkFixture : ::testing::Test {
  engine::Engine eng;
  engine::Object* obj = engine::Object::Create("Net");
  engine::Component* host = obj->AddComponent<engine::Component>();

  // Frames until the reply arrives (bounded; the poll sleeps until network activity).
  void RunUntil(const Reply& r) {
    for (int i = 0; i < 1000 && r.calls == 0; ++i) {
      eng.Http().Poll(5);
      eng.Step(0.02f);
    }
    eng.Steps(3, 0.02f);  // no second report may follow
  }
};

using NetworkToolTest = NetworkFixture;

TEST_F(NetworkToolTest, AnswersAndStatusLogging) {
  TinyServer server;
  struct Case {
    const char* what;
    int kind;  // 0 GET, 1 POST text, 2 POST form
    std::string path;
    bool flag;
    std::string data;
    bool status_logged;
  };
  // Plain text is escaped as a whole, so its & and = become %26 and %3D, while form fields keep
  // both as separators and escape the values. A 404 hands over its body with a false flag for
  // either method, but only the GET logs the status.
  const std::vector<Case> cases = {
      {"get ok", 0, "/ok", true, "fine", false},
      {"get 404", 0, "/missing", false, "gone", true},
      {"post 404", 1, "/missing", false, "gone", false},
      {"post text", 1, "/echo", true, "POST|application/x-www-form-urlencoded|a%20b%26c%3D%E4%B8%AD", false},
      {"post empty", 1, "/echo", true, "POST|application/x-www-form-urlencoded|", false},
      {"post form", 2, "/echo", true, "POST|application/x-www-form-urlencoded|k=v%201&n=2", false},
  };
  for (const auto& c : cases) {
    engine::LogCapture capture;
    Reply r;
    std::string url = server.Url(c.path);
    if (c.kind == 0) {
      NetworkTool::AsyncGet(host, url, r.Handler());
    } else if (c.kind == 1) {
      NetworkTool::AsyncPost(host, url, std::string(c.what) == "post empty" ? "" : "a b&c=\xE4\xB8\xAD", r.Handler());
    } else {
      NetworkTool::AsyncPost(host, url, engine::HttpFields{{"k", "v 1"}, {"n", "2"}}, r.Handler());
    }
    RunUntil(r);
    EXPECT_EQ(r.calls, 1) << c.what;
    EXPECT_EQ(r.flag, c.flag) << c.what;
    EXPECT_EQ(r.data, c.data) << c.what;
    EXPECT_EQ(capture.Contains("404"), c.status_logged) << c.what;
  }
}

TEST_F(NetworkToolTest, TransportFailureReportsTheErrorText) {
  int port = 0;
  {
    TinyServer closed(false);  // take a free port, then let it go
    port = std::stoi(closed.Url("").substr(17));
  }
  engine::LogCapture capture;
  Reply r;
  NetworkTool::AsyncGet(host, "http://127.0.0.1:" + std::to_string(port) + "/ok", r.Handler());
  RunUntil(r);
  EXPECT_EQ(r.calls, 1);
  EXPECT_FALSE(r.flag);
  EXPECT_FALSE(r.data.empty());
  // On a transport failure the handler's data is the error text, and the same text must be in the
  // log.
  EXPECT_TRUE(capture.Contains(r.data));

  Reply bad;
  NetworkTool::AsyncGet(host, "file:///etc/hostname", bad.Handler());
  RunUntil(bad);
  EXPECT_EQ(bad.calls, 1);
  EXPECT_FALSE(bad.flag);
}

TEST_F(NetworkToolTest, NothingIsReportedWhenTheHostGoesFirst) {
  TinyServer silent(false);  // accepts nothing: the request stays open
  Reply r;
  NetworkTool::AsyncGet(host, silent.Url("/ok"), r.Handler());
  // Two frames let the request get under way before its host is destroyed. Afterwards the handler
  // must stay uncalled and no routine may be left running in the engine.
  eng.Steps(2, 0.02f);
  obj->Destroy();
  eng.Steps(5, 0.02f);
  EXPECT_EQ(r.calls, 0);
  EXPECT_EQ(eng.RoutineCount(), 0u);
}

TEST(NetworkToolLocal, AddressesAndEscaping) {
  for (auto family : {engine::AddressFamily::IPv4, engine::AddressFamily::IPv6}) {
    std::optional<std::string> first;
    for (auto& iface : engine::Device::NetworkInterfaces()) {
      for (auto& a : iface.addresses) {
        if (a.family == family && !first) first = a.text;
      }
    }
    EXPECT_EQ(NetworkTool::GetIPAddr(family), first.value_or(""));
  }
  std::string v4 = NetworkTool::GetIPv4();
  if (!v4.empty()) {
    in_addr parsed{};
    EXPECT_EQ(inet_pton(AF_INET, v4.c_str(), &parsed), 1) << v4;
  }
  EXPECT_EQ(NetworkTool::UrlEncode("a b/\xE4\xB8\xAD~"), "a%20b%2F%E4%B8%AD~");
}

TEST(DeviceToolTest, IdentifierAndUserCodeLiveInThePreferences) {
  engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  auto& store = engine::Prefs::Store();
  std::string device = DeviceTool::UniqueCode();
  EXPECT_EQ(device, engine::Device::UniqueIdentifier());
  EXPECT_EQ(store.GetString(DeviceTool::kUniqueIdentKey), device);
  // The stored identifier wins over the machine's from then on.
  store.SetString(DeviceTool::kUniqueIdentKey, "kept");
  EXPECT_EQ(DeviceTool::UniqueCode(), "kept");

  std::string code = GameTool::UserCode();
  int number = store.GetInt(GameTool::kUserIdentKey);
  EXPECT_GE(number, 10000);
  EXPECT_LE(number, 99998);
  EXPECT_EQ(code, "kept_" + engine::Device::AppIdentifier() + "_" + std::to_string(number));
  EXPECT_EQ(GameTool::UserCode(), code);

  // With both entries gone, UserCode has to store the machine's identifier again, so the code
  // starts with device and no longer with "kept".
  store.DeleteAll();
  GameTool::SetSeed(3);
  std::string fresh = GameTool::UserCode();
  EXPECT_EQ(store.GetString(DeviceTool::kUniqueIdentKey), device);
  EXPECT_EQ(fresh, device + "_" + engine::Device::AppIdentifier() + "_" + std::to_string(store.GetInt(GameTool::kUserIdentKey)));
  std::string renewed = GameTool::NewUser();
  EXPECT_EQ(renewed, GameTool::UserCode());
  engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
}

TEST(PlatformToolTest, DesktopFlagsAndQuit) {
  EXPECT_TRUE(PlatformTool::IsPC());
  EXPECT_FALSE(PlatformTool::IsAndroid() || PlatformTool::IsIOS() || PlatformTool::IsAndroidNoE() ||
               PlatformTool::IsIOSNoE());
  EXPECT_FALSE(PlatformTool::IsEditor());
  EXPECT_TRUE(PlatformTool::IsPCNoE());
  // The editor flag turns off IsPCNoE. It outlives this test, so it is set back to false.
  PlatformTool::SetEditor(true);
  EXPECT_TRUE(PlatformTool::IsEditor());
  EXPECT_FALSE(PlatformTool::IsPCNoE());
  PlatformTool::SetEditor(false);

  EXPECT_EQ(SystemTool::CheckApp("com.example.other"), 0);
  engine::Engine eng;
  EXPECT_FALSE(eng.QuitRequested());
  // ExitApp takes no engine, yet the request must show on the one alive here. It only records the
  // wish to quit; the process runs on.
  SystemTool::ExitApp();
  EXPECT_TRUE(eng.QuitRequested());
}

}  // namespace
