/*
 * Runs HttpClient against a small server inside the test process, so real sockets are used but
 * nothing beyond the loopback interface has to be reachable. A typical test builds the server,
 * starts a request for one of its fixed paths, lets Await poll the client until the request is
 * done, and then checks the result. The client works when it is polled, by the test or by the
 * engine loop, while the server answers from its own threads. Servers are declared before the
 * clients that use them, so a client is gone before its server stops.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Engine.h"
#include "engine/Http.h"

using namespace engine;

namespace {

// A tiny HTTP/1.1 server on 127.0.0.1 with a few fixed answers, one thread per
// connection; everything is closed and joined when it goes away.
class LoopbackServer {
 public:
  // Binds to port 0 so that the kernel picks a free port, then reads the number back with
  // getsockname for use in Url. If bind or listen fails, the test is marked as failed, port_ stays
  // 0 and no accept thread is started.
  LoopbackServer() {
    listen_fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int one = 1;
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_fd_, 16) != 0) {
      ADD_FAILURE() << "cannot listen on the loopback interface";
      return;
    }
    socklen_t len = sizeof addr;
    getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  // The order matters. stop_ lets the loops end, and joining the acceptor first means workers_ can
  // no longer grow while it is walked. Serve does not take mu_, so joining the workers under the
  // lock cannot deadlock. The listening socket is closed last because the acceptor polls it.
  ~LoopbackServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::lock_guard<std::mutex> lock(mu_);
    for (auto& t : workers_) t.join();
    close(listen_fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{listen_fd_, POLLIN, 0};
      // The 20 ms timeout bounds how long the destructor waits, since stop_ is looked at again
      // after each round.
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) continue;
      std::lock_guard<std::mutex> lock(mu_);
      workers_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  // Collects bytes up to the blank line that ends the headers, then as many body bytes as
  // Content-Length announces. Returns false when the peer closes early, a read fails, or the
  // server stops while the headers are still incomplete.
  bool ReadRequest(int fd, std::string& head, std::string& body) {
    std::string data;
    char buf[4096];
    while (data.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (stop_) return false;
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) return false;
      data.append(buf, static_cast<std::size_t>(n));
    }
    std::size_t end = data.find("\r\n\r\n");
    head = data.substr(0, end);
    // One read may deliver headers and the start of the body together, so whatever follows the
    // four bytes of the blank line already belongs to the body.
    body = data.substr(end + 4);
    std::size_t length = 0;
    std::size_t at = head.find("Content-Length: ");
    // 16 is the length of "Content-Length: ". stoul stops at the first character that is not a
    // digit, here the line end. Without the header the length stays 0 and no body is awaited.
    if (at != std::string::npos) length = std::stoul(head.substr(at + 16));
    while (body.size() < length) {
      ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) return false;
      body.append(buf, static_cast<std::size_t>(n));
    }
    return true;
  }

  // send may take only part of the text, so the loop continues from what was accepted.
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
  // could end the test process when a client gives up in the middle of a large body.
  static void Send(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  // extra holds complete header lines, each with its own \r\n, because the blank line that ends
  // the headers is appended directly after it.
  static std::string Answer(int status, const std::string& body, const std::string& extra = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extra + "\r\n" + body;
  }

  // Handles one request and then closes the connection, as the Connection: close header promises.
  // "POST /echo HTTP/1.1" is cut at its first two spaces, which gives the path "/echo". The /slow
  // branch sends nothing and holds the connection until the server stops.
  void Serve(int fd) {
    std::string head, body;
    if (ReadRequest(fd, head, body)) {
      std::string line = head.substr(0, head.find("\r\n"));
      std::string path = line.substr(line.find(' ') + 1);
      path = path.substr(0, path.find(' '));
      std::string type;
      std::size_t at = head.find("Content-Type: ");
      // 14 is the length of "Content-Type: "; the value runs from there to the end of that header
      // line.
      if (at != std::string::npos) type = head.substr(at + 14, head.find("\r\n", at) - at - 14);
      if (path == "/ok") {
        Send(fd, Answer(200, "hello"));
      } else if (path == "/missing") {
        Send(fd, Answer(404, "not here"));
      } else if (path == "/echo") {
        // Sends back method, content type and body joined by "|", so one string comparison checks
        // all three.
        Send(fd, Answer(200, line.substr(0, line.find(' ')) + "|" + type + "|" + body));
      } else if (path == "/big") {
        Send(fd, Answer(200, std::string(100000, 'x')));
      } else if (path == "/big-unsized") {
        // No length announced: the limit must hold while the body streams in.
        Send(fd, "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");
        // 100 pieces of 1000 bytes give the same 100000 bytes as /big. The loop also ends early
        // once the server is stopping.
        for (int i = 0; i < 100 && !stop_; ++i) Send(fd, std::string(1000, 'y'));
      } else if (path == "/redirect") {
        Send(fd, Answer(302, "", "Location: /ok\r\n"));
      } else if (path == "/loop") {
        Send(fd, Answer(302, "", "Location: /loop\r\n"));
      } else if (path == "/redirect-file") {
        Send(fd, Answer(302, "", "Location: file:///etc/hostname\r\n"));
      } else if (path == "/slow") {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      } else {
        Send(fd, Answer(500, "?"));
      }
    }
    close(fd);
  }

  int listen_fd_ = -1;
  int port_ = 0;
  // Written by the test's thread and read by the acceptor and the workers, hence atomic.
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex mu_;
  std::vector<std::thread> workers_;
};

// Polls at most 1000 times, so a request that never finishes fails the test instead of hanging it.
// The check does not abort, so callers still get a result to compare. They keep req alive while
// they use the returned reference.
const HttpResult& Await(HttpClient& client, const std::shared_ptr<HttpRequest>& req) {
  for (int i = 0; i < 1000 && !req->IsDone(); ++i) client.Poll(10);
  EXPECT_TRUE(req->IsDone()) << req->url();
  return req->result();
}

// Lets the kernel assign a free port, reads its number and gives the port up again.
int UnusedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);  // nothing listens there any more: connections are refused
  return ntohs(addr.sin_port);
}

}  // namespace

TEST(Http, AnswersWithAnyStatusKeepTheirBody) {
  LoopbackServer server;
  HttpClient client;
  struct Case {
    const char* path;
    long status;
    const char* body;
  };
  // /redirect expects the answer of /ok, which shows that the client follows a Location without a
  // host. The 404 case separates the two kinds of success: transport_ok is true because an answer
  // arrived, while Ok() is false because of the status.
  for (Case c : {Case{"/ok", 200, "hello"}, Case{"/missing", 404, "not here"}, Case{"/redirect", 200, "hello"}}) {
    auto req = client.Get(server.Url(c.path));
    const HttpResult& r = Await(client, req);
    EXPECT_TRUE(r.completed) << c.path;
    EXPECT_TRUE(r.transport_ok) << c.path << ": " << r.error;
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.body, c.body) << c.path;
    EXPECT_EQ(req->Ok(), c.status == 200);
  }
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(Http, PostsTextAndForms) {
  LoopbackServer server;
  HttpClient client;
  // Both requests are started before either is awaited, so one client has two of them open at
  // once.
  auto text = client.Post(server.Url("/echo"), "a=1&b=2");
  auto form = client.PostForm(server.Url("/echo"), {{"name", "李 明"}, {"x&y", "1=2"}});
  EXPECT_EQ(Await(client, text).body, "POST|application/x-www-form-urlencoded|a=1&b=2");
  // Spaces become %20 rather than "+", and "&" or "=" inside a key or value is escaped, so the
  // bare ones remain as separators. Non-ASCII text is escaped per UTF-8 byte: 李 becomes %E6%9D%8E.
  EXPECT_EQ(Await(client, form).body,
            "POST|application/x-www-form-urlencoded|name=%E6%9D%8E%20%E6%98%8E&x%26y=1%3D2");
}

// Failures below the HTTP level still complete the request, but with transport_ok false, an error
// text and no body.
TEST(Http, TransportFailuresCompleteWithAnErrorText) {
  LoopbackServer server;
  HttpClient client;
  HttpOptions quick;
  // /slow does not answer while the server lives, so only this limit ends that request.
  quick.timeout_seconds = 0.3;
  quick.connect_timeout_seconds = 0.3;
  HttpOptions small;
  // Both big bodies are 100 times this limit. /big announces its size in the headers, whereas for
  // /big-unsized the excess shows only by counting what arrives.
  small.max_body_bytes = 1000;
  struct Case {
    std::string url;
    HttpOptions options;
    const char* error_part;
  };
  std::vector<Case> cases = {
      {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/ok", HttpOptions{}, ""},
      {server.Url("/slow"), quick, "timed out"},
      {server.Url("/big"), small, "larger than 1000 bytes"},
      {server.Url("/big-unsized"), small, "larger than 1000 bytes"},
      {server.Url("/redirect-file"), HttpOptions{}, ""},
      {server.Url("/loop"), HttpOptions{}, "redirect"},
  };
  for (const Case& c : cases) {
    auto req = client.Get(c.url, c.options);
    const HttpResult& r = Await(client, req);
    EXPECT_TRUE(r.completed) << c.url;
    EXPECT_FALSE(r.transport_ok) << c.url;
    EXPECT_FALSE(r.error.empty()) << c.url;
    EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.url << ": " << r.error;
    // Part of a body may have arrived before the limit was hit; it is not handed out.
    EXPECT_TRUE(r.body.empty()) << c.url;
  }
}

TEST(Http, OnlyHttpAndHttpsLeaveTheMachine) {
  HttpClient client;
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://a/", "javascript:alert(1)", "",
                          "127.0.0.1/ok", "http://"}) {
    auto req = client.Get(url);
    EXPECT_TRUE(req->IsDone()) << url;  // refused at once, before any network use
    EXPECT_FALSE(req->result().transport_ok) << url;
    EXPECT_NE(req->result().error.find("only http and https"), std::string::npos) << url;
  }
  EXPECT_EQ(client.ActiveCount(), 0u);
  // The scheme is matched without regard to case.
  EXPECT_TRUE(HttpClient::IsAllowedUrl("HTTPS://example.org/"));
  EXPECT_TRUE(HttpClient::IsAllowedUrl("http://example.org"));
}

TEST(Http, UrlEncodingIsUtf8PercentEncoding) {
  EXPECT_EQ(HttpClient::UrlEncode("AZaz09-._~"), "AZaz09-._~");
  // "/" is escaped too, so this encodes a single component and would spoil a whole URL. é is two
  // bytes in UTF-8 and gives %C3%A9.
  EXPECT_EQ(HttpClient::UrlEncode("a b&c=d/é+"), "a%20b%26c%3Dd%2F%C3%A9%2B");
  EXPECT_EQ(HttpClient::UrlEncode(""), "");
  EXPECT_EQ(HttpClient::FormEncode({{"k", "v 1"}, {"", ""}}), "k=v%201&=");
}

TEST(Http, RequestIsAWaitForARoutineOfTheEngineLoop) {
  LoopbackServer server;
  Engine eng;
  Object* obj = Object::Create("Net");
  auto* host = obj->AddComponent<engine_test::Host>();
  std::string got;
  // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
  // coroutine frame, while captures would live in the temporary lambda, which is gone by the time
  // the routine resumes.
  host->StartRoutine([](std::string url, std::string* got) -> Routine {
    auto req = Engine::Instance().Http().Get(url);
    co_yield req;
    *got = req->result().body;
  }(server.Url("/ok"), &got));
  // The engine's clock is advanced by hand but the network needs real time, hence the short sleep
  // between steps. The loop is limited to 500 rounds so that a lost answer fails the check below.
  for (int i = 0; i < 500 && got.empty(); ++i) {
    eng.Step(0.1f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(got, "hello");
}

TEST(Http, ShuttingDownCompletesRunningRequests) {
  LoopbackServer server;
  std::shared_ptr<HttpRequest> req;
  {
    HttpClient client;
    // req outlives the client, so the outcome can still be read after the client's destructor has
    // ended the unanswered request.
    req = client.Get(server.Url("/slow"));
    client.Poll(0);
  }
  EXPECT_TRUE(req->IsDone());
  EXPECT_FALSE(req->result().transport_ok);
}
