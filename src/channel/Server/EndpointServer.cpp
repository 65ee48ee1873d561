/*
 * Answers HTTP requests on the loopback address with canned replies in place of the real services.
 * The constructor binds the port and starts the accept thread, which gives each connection a
 * worker of its own. Serve reads the request head, records the target and sends what Answer picks
 * for the scenario and path. The mutex guards the recorded requests and the worker list. Waits are
 * cut into short slices so that Stop can end and join all threads.
 */
#include "channel/Server/EndpointServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "channel/Base/JsonTool.h"

namespace chnl {
namespace {

// 16384 bytes. The size is tested before each read of up to 4096, so a head may reach 20480 bytes
// before it is dropped.
constexpr std::size_t kMaxHead = 16u << 10;
// Counted from the start of the connection and not renewed by new bytes, so a client that trickles
// its head is cut off too.
constexpr int kIdleMs = 5000;

std::string Base64(std::string_view bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
  while (i + 2 < bytes.size()) {
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
    i += 3;
  }
  std::size_t rest = bytes.size() - i;
  // One or two bytes left over are padded to four characters. "Ma" gives v = 0x4D6100 and the
  // indexes 19, 22 and 4, so "TWE="; "M" alone gives "TQ==".
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

void SendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has
    // gone into an error return; otherwise SIGPIPE would end the process by default.
    ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

// When the socket cannot be made, bound or listened on, listen_fd_ stays -1 and no thread starts;
// Stop still works on such an object.
EndpointServer::EndpointServer(EndpointScenario scenario, int port) : scenario_(scenario) {
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) return;
  int one = 1;
  // Lets a new server bind a fixed port while connections of an earlier one are still in
  // TIME_WAIT.
  setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_fd_, 16) != 0) {
    close(listen_fd_);
    listen_fd_ = -1;
    return;
  }
  socklen_t len = sizeof addr;
  // With port 0 the system picks a free one, so the real number is read back. This comes before
  // the thread starts, because workers use port_ in their answers.
  getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

EndpointServer::~EndpointServer() { Stop(); }

// The acceptor is joined first, so no worker can be added after the swap. Workers are joined
// without mu_, since Serve takes it to record a request and would otherwise deadlock. A second
// call finds nothing left to do.
void EndpointServer::Stop() {
  stop_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> lock(mu_);
    workers.swap(workers_);
  }
  for (auto& w : workers) w.thread.join();
  if (listen_fd_ >= 0) {
    close(listen_fd_);
    listen_fd_ = -1;
  }
}

std::string EndpointServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> EndpointServer::Requests() const {
  std::lock_guard<std::mutex> lock(mu_);
  return requests_;
}

std::optional<EndpointScenario> EndpointServer::ScenarioFromName(std::string_view name) {
  // A new scenario has to be added to this list as well as to NameOf, or its name will not be
  // found.
  for (auto s : {EndpointScenario::Normal, EndpointScenario::OptionalUpdate, EndpointScenario::ForcedUpdate,
                 EndpointScenario::Empty, EndpointScenario::Incomplete, EndpointScenario::Malformed,
                 EndpointScenario::ErrorStatus, EndpointScenario::Slow, EndpointScenario::Oversized}) {
    if (name == NameOf(s)) return s;
  }
  return std::nullopt;
}

const char* EndpointServer::NameOf(EndpointScenario scenario) {
  switch (scenario) {
    case EndpointScenario::Normal: return "normal";
    case EndpointScenario::OptionalUpdate: return "optional-update";
    case EndpointScenario::ForcedUpdate: return "forced-update";
    case EndpointScenario::Empty: return "empty";
    case EndpointScenario::Incomplete: return "incomplete";
    case EndpointScenario::Malformed: return "malformed";
    case EndpointScenario::ErrorStatus: return "error";
    case EndpointScenario::Slow: return "slow";
    case EndpointScenario::Oversized: return "oversized";
  }
  return "normal";
}

std::pair<int, std::string> EndpointServer::Answer(EndpointScenario scenario, std::string_view path, int port) {
  const std::string self = "http://127.0.0.1:" + std::to_string(port);
  // "/status/N" answers status N with a small JSON body, in every scenario.
  if (path.rfind("/status/", 0) == 0) {
    auto code = ParseInt32(path.substr(8));
    // "/status/404" leaves "404" after the 8 characters of the prefix. A code outside 200 to 599,
    // or no number, falls through to the scenario's answer; 204 carries no body.
    if (code && *code >= 200 && *code <= 599) return {*code, *code == 204 ? "" : "{\"data\":{}}"};
  }
  switch (scenario) {
    case EndpointScenario::Empty:
      return {200, ""};
    case EndpointScenario::ErrorStatus:
      return {500, "{\"error\":\"simulated\"}"};
    case EndpointScenario::Oversized:
      return {200, std::string(kOversizedBytes, ' ')};
    case EndpointScenario::Malformed:
      // Valid JSON whose "data" is not Base64, so a client fails in the decoding step; the other
      // paths already fail at the JSON.
      if (path == "/pbz") return {200, "{\"data\":\"%%%not base64%%%\"}"};
      return {200, "<html>not json"};
    default:
      break;
  }
  // An incomplete reply is valid JSON with status 200 but lacks at least one member of the full
  // reply, such as "region" for "/pos" or "rank_url" for "/ctrl".
  const bool incomplete = scenario == EndpointScenario::Incomplete;
  if (path == "/pos") {
    if (incomplete) return {200, R"({"ip":"127.0.0.1","city":"Shanghai","country":"CN"})"};
    return {200, R"({"ip":"127.0.0.1","city":"Shanghai","region":"Shanghai","country":"CN"})"};
  }
  if (path == "/ctrl") {
    if (incomplete) return {200, R"({"data":{"pay_flag":1,"ads_flag":1,"shr_flag":1,"save_url":""}})"};
    // "ads_flag" is sent as text beside numeric flags, so a client meets both forms.
    return {200, R"({"data":{"pay_flag":0,"ads_flag":"1","shr_flag":2,"save_url":")" + self +
                     R"(/save","rank_url":""}})"};
  }
  if (path == "/upd") {
    if (incomplete) return {200, R"({"data":{"min_ver":"0.0.1","max_ver":"0.1.0"}})"};
    // Seen from an installed 0.1.0, the normal reply has nothing newer. The optional update raises
    // only max to 9.0.0, the forced one raises min as well, which puts 0.1.0 below the minimum.
    std::string min = "0.0.1", max = "0.1.0";
    if (scenario == EndpointScenario::OptionalUpdate) max = "9.0.0";
    if (scenario == EndpointScenario::ForcedUpdate) min = max = "9.0.0";
    return {200, R"({"data":{"min_ver":")" + min + R"(","max_ver":")" + max + R"(","upd_url":")" + self +
                     R"(/download"}})"};
  }
  if (path == "/link") {
    if (incomplete) return {200, R"({"data":[{"name":"Forum","icon":""}]})"};
    return {200, R"({"data":[{"name":"Forum","icon":")" + self + R"(/icon.png","key":"tolmar","path":")" + self +
                     R"(/forum"}]})"};
  }
  if (path == "/rec") {
    // Lacks "icon", "code", "desc" and "prio", so RecData::Parse turns the entry down.
    if (incomplete) return {200, R"({"data":[{"url":")" + self + R"(/game","name":"Game"}]})"};
    return {200, R"({"data":[{"url":")" + self + R"(/game","name":"Game","icon":")" + self +
                     R"(/icon.png","code":"com.example.game","desc":"A game","prio":3}]})"};
  }
  if (path == "/cred") {
    if (incomplete) return {200, R"({"data":[{"id":1,"name":"Licence"}]})"};
    return {200, R"({"data":[{"id":1,"name":"Licence","val":"TOLMAR-0001","url":")" + self + R"(/lookup"}]})"};
  }
  if (path == "/pbz") {
    if (incomplete) return {200, R"({"code":0})"};
    // Slashes escaped the way a JSON writer may escape them.
    std::string b64 = Base64(NormalWords());
    std::string escaped;
    for (char c : b64) {
      // In JSON "\/" stands for the same character as "/", so a decoder must give back the plain
      // Base64 text.
      if (c == '/') escaped += "\\/";
      else escaped.push_back(c);
    }
    return {200, "{\"data\":\"" + escaped + "\"}"};
  }
  return {404, "{\"error\":\"no such service\"}"};
}

void EndpointServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    // The 20 ms limit brings the loop back to stop_ even when nobody connects.
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Counts connections still being served. Beyond the limit the accept thread answers 503 itself
    // and starts no worker.
    if (clients_.load() >= kMaxClients) {
      SendAll(fd, "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      close(fd);
      continue;
    }
    // Raised here and not in the worker, so that the next accept already sees it.
    ++clients_;
    std::lock_guard<std::mutex> lock(mu_);
    // Finished connections are joined here, so a long run keeps no dead threads.
    for (std::size_t i = 0; i < workers_.size();) {
      // done is the last thing a worker sets, so this join returns almost at once and cannot wait
      // for mu_, which is held here.
      if (workers_[i].done->load()) {
        workers_[i].thread.join();
        workers_.erase(workers_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    // Shared between the thread and its record, because the vector may move or erase the record
    // while the thread runs.
    auto done = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back({std::thread([this, fd, done] {
                          Serve(fd);
                          close(fd);
                          --clients_;
                          done->store(true);
                        }),
                        done});
  }
}

void EndpointServer::Serve(int fd) {
  std::string data;
  char buf[4096];
  auto started = std::chrono::steady_clock::now();
  // Reads up to the blank line that ends the head; a body is not waited for.
  while (data.find("\r\n\r\n") == std::string::npos) {
    if (stop_ || data.size() > kMaxHead) return;
    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(kIdleMs)) return;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return;
    data.append(buf, static_cast<std::size_t>(n));
  }
  std::string line = data.substr(0, data.find("\r\n"));
  // For "GET /pos?x=1 HTTP/1.1" the blanks are at 3 and 12, so the target is the 8 characters from
  // 4: "/pos?x=1".
  std::size_t sp1 = line.find(' ');
  std::size_t sp2 = sp1 == std::string::npos ? std::string::npos : line.find(' ', sp1 + 1);
  if (sp2 == std::string::npos) {
    SendAll(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Later requests are still answered but no longer recorded, which bounds the memory of a long
    // run.
    if (requests_.size() < 10000) requests_.push_back(target);
  }
  EndpointScenario scenario = scenario_.load();
  // The request is already recorded; the client then gets no byte, and its connection counts
  // against the limit until the server stops.
  if (scenario == EndpointScenario::Slow) {
    while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return;
  }
  // Without a '?' find returns npos and the whole target is the path. Requests keeps the query,
  // Answer does not see it.
  std::string path = target.substr(0, target.find('?'));
  auto [status, body] = Answer(scenario, path, port_);
  std::string head = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
                     "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  SendAll(fd, head + body);
}

}  // namespace chnl
