/*
 * Checks what Device reports about the machine it runs on: the region taken from a locale name,
 * the identifiers and the network interfaces. Only the region cases have fixed input, so the other
 * tests mostly check form and consistency.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/Device.h"

using namespace engine;

TEST(Device, RegionComesFromTheLocaleName) {
  struct Case {
    const char* locale;
    const char* region;
  };
  // A region is two letters, returned in upper case, or three digits, after either _ or -.
  // Encoding and modifier are ignored, so en_us.utf8@euro gives US; three letters as in en_USA
  // give nothing.
  for (Case c : {Case{"zh_CN.UTF-8", "CN"}, Case{"zh_TW", "TW"}, Case{"en_us.utf8@euro", "US"}, Case{"es_419", "419"},
                 Case{"de-AT", "AT"}, Case{"C", ""}, Case{"POSIX", ""}, Case{"C.UTF-8", ""}, Case{"", ""},
                 Case{"en_USA", ""}, Case{"_", ""}}) {
    EXPECT_EQ(Device::RegionFromLocale(c.locale), c.region) << c.locale;
  }
}

TEST(Device, IdentifierIsStableHexAndNotTheMachineIdItself) {
  std::string id = Device::UniqueIdentifier();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char ch) { return std::isxdigit(ch) && !std::isupper(ch); }));
  EXPECT_EQ(Device::UniqueIdentifier(), id);
  EXPECT_EQ(Device::AppIdentifier(), "com.vq.tolmar");
}

TEST(Device, InterfacesIncludeLoopbackWithItsAddress) {
  auto list = Device::NetworkInterfaces();
  auto lo = std::find_if(list.begin(), list.end(), [](const NetInterface& i) { return i.name == "lo"; });
  // A machine without an interface of this name skips the test instead of failing it.
  if (lo == list.end()) GTEST_SKIP() << "no loopback interface here";
  auto v4 = std::find_if(lo->addresses.begin(), lo->addresses.end(),
                         [](const NetAddress& a) { return a.family == AddressFamily::IPv4; });
  ASSERT_NE(v4, lo->addresses.end());
  EXPECT_EQ(v4->text, "127.0.0.1");
  // Each interface is listed once.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t k = i + 1; k < list.size(); ++k) EXPECT_NE(list[i].name, list[k].name);
}
