// What the game needs to know about the machine it runs on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AddressFamily { IPv4, IPv6 };

struct NetAddress {
  AddressFamily family;
  std::string text;  // standard text form ("127.0.0.1", "::1")
};

struct NetInterface {
  std::string name;
  std::vector<NetAddress> addresses;  // unicast addresses in the system's order
};

class Device {
 public:
  // A stable identifier of this machine: a hash of /etc/machine-id keyed with the app
  // identifier (so the machine's own id is never revealed), or, when there is no
  // machine id, a random one made once per process. 32 lower-case hex digits.
  static std::string UniqueIdentifier();
  // The country of the user's locale ("CN" for zh_CN.UTF-8), "" when unknown.
  static std::string RegionCode();
  // The region part of a locale name: "zh_CN.UTF-8" -> "CN", "C" -> "".
  static std::string RegionFromLocale(std::string_view locale);
  // Every network interface, loopback and down ones included, in the order the
  // system lists them, with its IPv4 and IPv6 addresses.
  static std::vector<NetInterface> NetworkInterfaces();
  // The app's package name.
  static std::string AppIdentifier() { return "com.vq.tolmar"; }
};

}  // namespace engine
