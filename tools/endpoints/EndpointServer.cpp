/*
 * Serves canned HTTP answers on the loopback interface, so a client can be tried against good,
 * incomplete, broken, silent or huge replies. The constructor binds the socket and starts
 * AcceptLoop, which gives each accepted connection a thread running Serve, or a 503 when too many
 * are open. Serve reads one request head, records its target and sends what Answer builds from the
 * scenario, the path and the port. The mutex mu_ guards the recorded requests and the worker list,
 * and the waiting loops watch stop_ so that Stop can join the threads.
 */
#include "EndpointServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stb_image_write.h>

#include <charconv>
#include <algorithm>
#include <cerrno>
#include <chrono>

namespace endpoints {
namespace {

// Tested before each read of up to 4096 bytes, so the buffer can reach 16384 + 4096 = 20480 bytes
// before the connection is dropped.
constexpr std::size_t kMaxHead = 16u << 10;
// Counted from the start of Serve, not from the last byte, so a head that trickles in is cut off
// after five seconds too.
constexpr int kIdleMs = 5000;

// Turns three bytes into four characters of six bits each and pads the last group with '='. "Man"
// gives "TWFu", "Ma" gives "TWE=" and "M" gives "TQ=="; empty input gives empty text.
std::string Base64(std::string_view bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as an addition because size() - 2 would wrap around for inputs shorter than two bytes.
  while (i + 2 < bytes.size()) {
    // The casts keep bytes from 0x80 up from being sign-extended into the other bits where char is
    // signed.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
    i += 3;
  }
  std::size_t rest = bytes.size() - i;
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

}  // namespace

// On failure listen_fd_ stays -1 and no thread is started. The thread comes last because
// AcceptLoop and Serve read listen_fd_ and port_.
EndpointServer::EndpointServer(EndpointScenario scenario, int port) : scenario_(scenario) {
  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) return;
  int one = 1;
  // Lets a new server bind a port whose old connections are still in TIME_WAIT.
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
  // With port 0 the system picks a free port, so the real number is read back for Url and for the
  // links in the answers.
  socklen_t len = sizeof addr;
  getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

// Destroying a std::thread that is still joinable ends the program, so the threads are joined
// first.
EndpointServer::~EndpointServer() { Stop(); }

// The acceptor is joined before the worker list is taken, so no worker can be added afterwards.
// The workers are joined outside the lock because Serve takes mu_ to record its request and would
// otherwise deadlock. The socket is closed once nobody polls it. A second call finds nothing left
// to do.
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

// Returns a copy made under the lock, as workers may be appending. Targets keep their query
// string.
std::vector<std::string> EndpointServer::Requests() const {
  std::lock_guard<std::mutex> lock(mu_);
  return requests_;
}

std::optional<EndpointScenario> EndpointServer::ScenarioFromName(std::string_view name) {
  for (auto s : AllScenarios()) {
    if (name == NameOf(s)) return s;
  }
  return std::nullopt;
}

// The switch has no default, so compilers that check enum switches can warn about a new scenario
// without a name. The last return covers values outside the enumerators.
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

// A new scenario must be added here as well, or ScenarioFromName cannot find it.
const std::vector<EndpointScenario>& EndpointServer::AllScenarios() {
  static const std::vector<EndpointScenario> all = {
      EndpointScenario::Normal,     EndpointScenario::OptionalUpdate, EndpointScenario::ForcedUpdate,
      EndpointScenario::Empty,      EndpointScenario::Incomplete,     EndpointScenario::Malformed,
      EndpointScenario::ErrorStatus, EndpointScenario::Slow,          EndpointScenario::Oversized};
  return all;
}

// Accepts the text only if all of it is a number that fits an int: "12x" stops before the end, and
// a leading space or '+' is refused, as from_chars skips neither. A minus sign is accepted.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string EndpointServer::IconPng(int n, int w, int h) {
  // A badge in one of six colours: a lighter disc on a square with a dark rim.
  static const unsigned char kColours[][3] = {{0x2E, 0x9D, 0x57}, {0x3D, 0x7B, 0xE0}, {0xE2, 0xB3, 0x41},
                                              {0xC9, 0x40, 0x40}, {0x8E, 0x5C, 0xD9}, {0x2A, 0xA8, 0xB8}};
  // The cast keeps the index from going negative; 6 wraps to the first colour and 7 to the second.
  const unsigned char* c = kColours[static_cast<unsigned>(n) % 6];
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  const float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) * 0.32f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
      const bool rim = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      // Half a pixel is added to measure from the pixel's middle. For 96 by 96 the centre is 48
      // and the radius 30.72.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const bool disc = dx * dx + dy * dy <= r * r;
      for (int k = 0; k < 3; ++k) {
        // The rim wins over the disc. The first colour (46, 157, 87) becomes (23, 78, 43) on the
        // rim and (136, 247, 177) on the disc. An image four pixels high is all rim.
        const int v = rim ? c[k] / 2 : disc ? std::min(255, c[k] + 90) : c[k];
        p[k] = static_cast<unsigned char>(v);
      }
      p[3] = 255;
    }
  }
  std::string out;
  // The encoder hands its output to the callback, which appends it to the string passed as
  // context. The last argument is the row length in bytes, four per pixel.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
      },
      &out, w, h, 4, px.data(), w * 4);
  return out;
}

// The order of the checks decides the answer: "/status/" comes first, then the scenarios that
// mostly ignore the path, then the single paths. The port is needed only for links back to this
// server.
EndpointAnswer EndpointServer::Answer(EndpointScenario scenario, std::string_view path, int port) {
  const std::string self = "http://127.0.0.1:" + std::to_string(port);
  auto json = [](int status, std::string body) { return EndpointAnswer{status, std::move(body)}; };
  // "/status/N" answers status N with a small JSON body, in every scenario.
  if (path.rfind("/status/", 0) == 0) {
    // A code that is no number or lies outside 200 to 599 falls through to the scenario's own
    // answer. A 204 gets no body because HTTP allows none.
    auto code = ParseNumber(path.substr(8));
    if (code && *code >= 200 && *code <= 599) return json(*code, *code == 204 ? "" : "{\"data\":{}}");
  }
  switch (scenario) {
    case EndpointScenario::Empty:
      return json(200, "");
    case EndpointScenario::ErrorStatus:
      return json(500, "{\"error\":\"simulated\"}");
    case EndpointScenario::Oversized:
      return json(200, std::string(kOversizedBytes, ' '));
    case EndpointScenario::Malformed:
      // This reply is valid JSON whose text fails only at base64 decoding, while the other paths
      // fail already as JSON.
      if (path == "/pbz") return json(200, "{\"data\":\"%%%not base64%%%\"}");
      return json(200, "<html>not json");
    // Normal, both update scenarios, Incomplete and Slow go on to the single paths.
    default:
      break;
  }
  const bool incomplete = scenario == EndpointScenario::Incomplete;
  if (path.rfind("/icon/", 0) == 0) {
    // "/icon/N.png" for N in 1..9; "/icon/wide.png" is beyond any icon's limits.
    if (path == "/icon/wide.png") return {200, IconPng(0, 2048, 4), "image/png"};
    const std::string_view name = path.substr(6);
    const auto dot = name.find(".png");
    auto n = dot == std::string_view::npos ? std::nullopt : ParseNumber(name.substr(0, dot));
    // The first ".png" must also end the name, so "3.png" passes and "3.png.bak" does not. A set n
    // implies that dot was found, so the sum cannot wrap.
    if (n && *n >= 1 && *n <= 9 && dot + 4 == name.size()) return {200, IconPng(*n, 96, 96), "image/png"};
    return json(404, "{\"error\":\"no such icon\"}");
  }
  auto icon = [&](int n) { return self + "/icon/" + std::to_string(n) + ".png"; };
  if (path == "/pos") {
    if (incomplete) return json(200, R"({"ip":"127.0.0.1","city":"Shanghai","country":"CN"})");
    return json(200, R"({"ip":"127.0.0.1","city":"Shanghai","region":"Shanghai","country":"CN"})");
  }
  if (path == "/ctrl") {
    if (incomplete) return json(200, R"({"data":{"pay_flag":1,"ads_flag":1,"shr_flag":1,"save_url":""}})");
    // The flags come as a number and as text, so a client has to read both forms.
    return json(200, R"({"data":{"pay_flag":0,"ads_flag":"1","shr_flag":2,"save_url":")" + self +
                         R"(/save","rank_url":""}})");
  }
  if (path == "/upd") {
    if (incomplete) return json(200, R"({"data":{"min_ver":"0.0.1","max_ver":"9.0.0"}})");
    // The optional update raises only the upper version, the forced one both. A client at 0.1.0 is
    // then below the maximum in the first case and below the minimum in the second.
    std::string min = "0.0.1", max = "0.1.0";
    if (scenario == EndpointScenario::OptionalUpdate) max = "9.0.0";
    if (scenario == EndpointScenario::ForcedUpdate) min = max = "9.0.0";
    return json(200, R"({"data":{"min_ver":")" + min + R"(","max_ver":")" + max + R"(","upd_url":")" + self +
                         R"(/download"}})");
  }
  if (path == "/link") {
    // Each entry but the fifth has a defect: an over-wide icon, no key, an icon that answers 404,
    // a bare number, and finally a repeated name with a null path.
    if (incomplete) {
      return json(200, R"({"data":[{"name":"官方论坛","icon":")" + self + R"(/icon/wide.png","key":"tolmar-forum"},)" +
                           R"({"name":"玩家交流群","icon":")" + icon(2) + R"("},)" +
                           R"({"name":"玩家交流群","icon":")" + self + R"(/icon/none.png","key":"80012345"},)" +
                           R"(7,{"name":"球迷之家","icon":")" + icon(3) + R"(","key":"fans"},)" +
                           R"({"name":"官方论坛","icon":")" + icon(1) + R"(","key":"x","path":null}]})");
    }
    return json(200, R"({"data":[{"name":"官方论坛","icon":")" + icon(1) + R"(","key":"tolmar-forum","path":")" +
                         self + R"(/forum"},)" + R"({"name":"玩家交流群","icon":")" + icon(2) +
                         R"(","key":"80012345"},)" + R"({"name":"球迷之家","icon":")" + icon(3) +
                         R"(","key":"fans.example.com","path":"tolmar://fans"}]})");
  }
  if (path == "/rec") {
    // The faults are a priority given as a word, a missing code, and a link that is no web address
    // together with an over-wide icon.
    if (incomplete) {
      return json(200, R"({"data":[{"url":")" + self + R"(/game/1","name":"足球经理","icon":")" + icon(4) +
                           R"(","code":"com.example.manager","desc":"一款经营俱乐部的足球游戏","prio":"high"},)" +
                           R"({"url":")" + self + R"(/game/2","name":"联赛策略","icon":")" + icon(5) +
                           R"(","desc":"带领球队走向冠军","prio":2},)" +
                           R"({"url":"javascript:void","name":"赛车竞技","icon":")" + self +
                           R"(/icon/wide.png","code":"com.example.racing","desc":"带领球队走向冠军","prio":1}]})");
    }
    // The priorities 3, "1", 2 and 0 are out of order and one is text, so a client's sorting and
    // number reading both show.
    return json(200, R"({"data":[{"url":")" + self + R"(/game/1","name":"足球经理","icon":")" + icon(4) +
                         R"(","code":"com.example.manager","desc":"一款经营俱乐部的足球游戏","prio":3},)" +
                         R"({"url":")" + self + R"(/game/2","name":"联赛策略","icon":")" + icon(5) +
                         R"(","code":"com.example.league","desc":"带领球队走向冠军","prio":"1"},)" +
                         R"({"url":")" + self + R"(/game/3","name":"赛车竞技","icon":")" + icon(6) +
                         R"(","code":"com.example.racing","desc":"设计你的阵型","prio":2},)" +
                         R"({"url":")" + self + R"(/game/4","name":"球员转会","icon":")" + icon(7) +
                         R"(","code":"com.example.hidden","desc":"球员转会","prio":0}]})");
  }
  if (path == "/cred") {
    if (incomplete) {
      // One operand is made a std::string because two literals cannot be joined with '+'. The
      // first entry lacks its value, the second has an id that is no number, and the third is
      // complete.
      return json(200, R"({"data":[{"id":1,"name":"出版物号","url":""},)" +
                           std::string(R"({"id":"two","name":"运营单位","val":"Morvek","url":""},)") +
                           R"({"id":3,"name":"游戏版号","val":"TOLMAR-0003","url":""}]})");
    }
    return json(200, R"({"data":[{"id":1,"name":"出版物号","val":"ISBN 978-7-0000-0000-1","url":")" + self +
                         R"(/lookup?id=1"},{"id":"2","name":"运营单位","val":"Morvek","url":""},)" +
                         R"({"id":3,"name":"游戏版号","val":"TOLMAR-0003","url":")" + self + R"(/lookup?id=3"}]})");
  }
  if (path == "/pbz") {
    if (incomplete) return json(200, R"({"code":0})");
    // Slashes escaped the way a JSON writer may escape them.
    std::string b64 = Base64(NormalWords());
    std::string escaped;
    // The slash is the only base64 character that JSON may write with a backslash, so "a/b" is
    // sent as "a\/b" and must decode to the same bytes.
    for (char c : b64) {
      if (c == '/') escaped += "\\/";
      else escaped.push_back(c);
    }
    return json(200, "{\"data\":\"" + escaped + "\"}");
  }
  return json(404, "{\"error\":\"no such service\"}");
}

// Waits in slices of 20 ms so that stop_ is noticed quickly. The timeout runs from the last bytes
// sent, so a slow reader that keeps taking data is not cut off.
bool EndpointServer::SendAll(int fd, std::string_view data) {
  std::size_t sent = 0;
  auto last = std::chrono::steady_clock::now();
  while (sent < data.size()) {
    if (stop_) return false;
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, 20) <= 0) {
      if (std::chrono::steady_clock::now() - last > std::chrono::milliseconds(kSendTimeoutMs)) return false;
      continue;
    }
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
    // process, and MSG_DONTWAIT keeps the call from blocking past a stop.
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
    last = std::chrono::steady_clock::now();
  }
  return true;
}

void EndpointServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // The refusal is sent from the accepting thread itself, so it takes no worker and is not
    // counted in clients_.
    if (clients_.load() >= kMaxClients) {
      SendAll(fd, "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      close(fd);
      continue;
    }
    // Raised before the thread starts, so the next pass already counts this connection.
    ++clients_;
    std::lock_guard<std::mutex> lock(mu_);
    // Finished connections are joined here, so a long run keeps no dead threads.
    for (std::size_t i = 0; i < workers_.size();) {
      // The flag is the worker's last step, after any use of mu_, so joining under the lock cannot
      // deadlock. After an erase the next entry moves to index i, so i stays.
      if (workers_[i].done->load()) {
        workers_[i].thread.join();
        workers_.erase(workers_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    // Shared by the thread and its list entry, so the flag stays put when erasing moves the
    // entries.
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

// Handles one request per connection and leaves closing the socket to the worker's lambda. The
// method is not looked at and a request body is not waited for.
void EndpointServer::Serve(int fd) {
  std::string data;
  char buf[4096];
  auto started = std::chrono::steady_clock::now();
  // Searches the whole buffer each time, so an end marker split between two reads is still found.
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
  std::size_t sp1 = line.find(' ');
  std::size_t sp2 = sp1 == std::string::npos ? std::string::npos : line.find(' ', sp1 + 1);
  if (sp2 == std::string::npos) {
    SendAll(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  // For "GET /pos HTTP/1.1" the spaces are at 3 and 8, which gives four characters from index 4:
  // "/pos".
  std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (requests_.size() < 10000) requests_.push_back(target);
  }
  EndpointScenario scenario = scenario_.load();
  // The request is already recorded, but the client gets no byte and keeps its place among the
  // clients until Stop.
  if (scenario == EndpointScenario::Slow) {
    while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return;
  }
  // Without a '?' find returns npos and the whole target is kept.
  std::string path = target.substr(0, target.find('?'));
  const EndpointAnswer answer = Answer(scenario, path, port_);
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + (answer.status == 200 ? " OK" : " Error") +
                     "\r\nContent-Type: " + answer.content_type + "\r\nContent-Length: " +
                     std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
  SendAll(fd, head + answer.body);
}

}  // namespace endpoints
