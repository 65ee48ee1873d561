/*
 * Gathers facts about the machine: an identifier, the user's region and the network interfaces.
 * The identifier is worked out once per process and kept, while region and interfaces are read
 * anew at each call. Failures do not surface as errors: the identifier falls back to random bytes,
 * and the other queries give an empty result.
 */
#include "engine/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/socket.h>

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/Files.h"

namespace engine {
namespace {

// Two digits per byte, high half first: 0x3f becomes "3f".
std::string Hex(const unsigned char* data, std::size_t n) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(kHex[data[i] >> 4]);
    out.push_back(kHex[data[i] & 15]);
  }
  return out;
}

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
  return s.substr(start);
}

std::string MakeIdentifier() {
  // A file that is absent, or blank after trimming, passes the turn to the next path.
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string id = Trim(Files::ReadAll(path).value_or(""));
    if (id.empty()) continue;
    // The machine id is not to be handed out as it is; a digest keyed with the app
    // identifier is stable for this machine yet says nothing about it elsewhere.
    std::string text = Device::AppIdentifier() + ":" + id;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // SHA-256 yields 32 bytes; the first 16 make the 32 hex digits.
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr) == 1 && len >= 16)
      return Hex(digest, 16);
  }
  unsigned char bytes[16] = {};
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    // Without a random source the identifier only has to be well formed.
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(std::rand());
  }
  return Hex(bytes, sizeof bytes);
}

}  // namespace

std::string Device::UniqueIdentifier() {
  static std::once_flag once;
  static std::string id;
  // Concurrent first callers wait here until the one run is done, so all get the same id.
  std::call_once(once, [] { id = MakeIdentifier(); });
  return id;
}

std::string Device::RegionFromLocale(std::string_view locale) {
  // Encoding and modifier go first, so "sr_RS.UTF-8@latin" is cut to "sr_RS" before the region is
  // taken.
  std::size_t cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  std::size_t sep = locale.find_first_of("_-");
  if (sep == std::string_view::npos) return {};
  std::string_view region = locale.substr(sep + 1);
  bool letters = region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) &&
                 std::isalpha(static_cast<unsigned char>(region[1]));
  // Three digits are an area number, as in "es_419".
  bool digits = region.size() == 3 && std::isdigit(static_cast<unsigned char>(region[0])) &&
                std::isdigit(static_cast<unsigned char>(region[1])) &&
                std::isdigit(static_cast<unsigned char>(region[2]));
  if (!letters && !digits) return {};
  std::string out(region);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

std::string Device::RegionCode() {
  // The variables in the order the C library gives them precedence for messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is not empty decides, even when it holds no region: LC_ALL=C gives
    // "" whatever LANG says.
    if (value && *value) return RegionFromLocale(value);
  }
  return {};
}

std::vector<NetInterface> Device::NetworkInterfaces() {
  std::vector<NetInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_name) continue;
    // The system can list an interface once per address, so entries of the same name are merged.
    // The pointer is looked up anew for each entry because push_back may move the vector's
    // elements.
    NetInterface* iface = nullptr;
    for (auto& known : out)
      if (known.name == it->ifa_name) iface = &known;
    if (!iface) {
      out.push_back({it->ifa_name, {}});
      iface = &out.back();
    }
    // An entry without an address still keeps its interface in the result.
    if (!it->ifa_addr) continue;
    char text[INET6_ADDRSTRLEN] = {};
    if (it->ifa_addr->sa_family == AF_INET) {
      auto* a = reinterpret_cast<sockaddr_in*>(it->ifa_addr);
      if (inet_ntop(AF_INET, &a->sin_addr, text, sizeof text)) iface->addresses.push_back({AddressFamily::IPv4, text});
    } else if (it->ifa_addr->sa_family == AF_INET6) {
      auto* a = reinterpret_cast<sockaddr_in6*>(it->ifa_addr);
      if (inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text))
        iface->addresses.push_back({AddressFamily::IPv6, text});
    }
  }
  freeifaddrs(list);
  return out;
}

}  // namespace engine
