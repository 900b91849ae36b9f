/*
 * Judges reachability from this machine's own interface list and sends nothing, so true does not
 * mean that a server answers. NetworkReachable obeys the atomic override first; without one it
 * passes the system's list to AnyRoutableInterface, and a failed lookup counts as unreachable.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

// -1: no override; 0 / 1: the reported answer.
std::atomic<int> reachableOverride{-1};

bool IsLinkLocal(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(ipv4->sin_addr.s_addr) >> 16) == 0xA9FE;  // 169.254.0.0/16
  }
  const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
  return IN6_IS_ADDR_LINKLOCAL(&ipv6->sin6_addr);  // fe80::/10
}

}  // namespace

bool AnyRoutableInterface(const ifaddrs* interfaces) {
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const sockaddr* address = entry->ifa_addr;
    // An entry can have no address at all, and IsLinkLocal reads everything but AF_INET as IPv6,
    // so other families must stop here.
    if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) continue;
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    if (!IsLinkLocal(address)) return true;
  }
  return false;
}

bool NetworkReachable() {
  const int forced = reachableOverride.load();
  if (forced >= 0) return forced == 1;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const bool reachable = AnyRoutableInterface(interfaces);
  freeifaddrs(interfaces);
  return reachable;
}

void SetNetworkReachableOverride(std::optional<bool> reachable) {
  reachableOverride.store(reachable ? (*reachable ? 1 : 0) : -1);
}

void OpenNetworkSettings() { Log::Info("This feature is only available on Android devices."); }

}  // namespace glimmora
