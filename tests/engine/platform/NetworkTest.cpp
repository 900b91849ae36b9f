/*
 * Checks reachability at two levels: the rule that tells usable network interfaces from the rest,
 * and the public call, whose answer an override can replace. The rule is fed hand-built entries,
 * so its results don't depend on the network of the machine running the test.
 */
#include "engine/platform/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

// One interface entry as getifaddrs lists it.
struct FakeInterface {
  explicit FakeInterface(unsigned flags, int family = AF_INET, const char* address = "192.168.1.20") {
    entry.ifa_flags = flags;
    // Points into this same object, so a copy would still refer to the storage of its source. The
    // table below builds its entries in place, which keeps the pointers right.
    entry.ifa_addr = reinterpret_cast<sockaddr*>(&storage);
    storage.ss_family = static_cast<sa_family_t>(family);
    if (family == AF_INET) inet_pton(AF_INET, address, &reinterpret_cast<sockaddr_in*>(&storage)->sin_addr);
    if (family == AF_INET6) inet_pton(AF_INET6, address, &reinterpret_cast<sockaddr_in6*>(&storage)->sin6_addr);
  }
  ifaddrs entry{};
  sockaddr_storage storage{};
};

TEST(Network, CountsOnlyRoutableInterfacesThatAreUp) {
  // Both flags are needed: the "down" case lacks IFF_UP, and "no carrier" lacks IFF_RUNNING.
  constexpr unsigned kLive = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* what;
    FakeInterface interface;
    bool reachable;
  };
  Case cases[] = {
      {"wired IPv4", FakeInterface(kLive), true},
      {"global IPv6", FakeInterface(kLive, AF_INET6, "2001:db8::5"), true},
      {"loopback", FakeInterface(kLive | IFF_LOOPBACK, AF_INET, "127.0.0.1"), false},
      {"down", FakeInterface(IFF_RUNNING), false},
      {"no carrier", FakeInterface(IFF_UP), false},
      {"link-local IPv4", FakeInterface(kLive, AF_INET, "169.254.3.4"), false},
      {"link-local IPv6", FakeInterface(kLive, AF_INET6, "fe80::1"), false},
      {"no IP address", FakeInterface(kLive, AF_PACKET), false},
  };
  // The entries have a null ifa_next, so each is a list of one.
  for (Case& c : cases) EXPECT_EQ(AnyRoutableInterface(&c.interface.entry), c.reachable) << c.what;

  // A list: the loopback first, then a live one.
  FakeInterface loopback(kLive | IFF_LOOPBACK, AF_INET, "127.0.0.1"), wifi(kLive), noAddress(kLive);
  // getifaddrs may list an interface without an address. Such an entry has to be passed over
  // without reading it, and the walk must go on to the live one behind it.
  noAddress.entry.ifa_addr = nullptr;
  loopback.entry.ifa_next = &noAddress.entry;
  noAddress.entry.ifa_next = &wifi.entry;
  EXPECT_TRUE(AnyRoutableInterface(&loopback.entry));
  EXPECT_FALSE(AnyRoutableInterface(nullptr));
}

TEST(Network, OverrideWinsUntilCleared) {
  // The machine's own answer is taken first, so the test works with or without a network.
  const bool system = NetworkReachable();
  SetNetworkReachableOverride(false);
  EXPECT_FALSE(NetworkReachable());
  SetNetworkReachableOverride(true);
  EXPECT_TRUE(NetworkReachable());
  // No value gives the decision back to the system, whereas false would force "unreachable".
  SetNetworkReachableOverride(std::nullopt);
  EXPECT_EQ(NetworkReachable(), system);
}

TEST(Network, SettingsAreAPhoneFeature) {
  LogCapture log;
  OpenNetworkSettings();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "This feature is only available on Android devices.");
  EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
}  // namespace glimmora
