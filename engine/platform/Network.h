#pragma once
// The network as the game sees it on this machine: whether it can reach anything, and the phone
// settings screen that a desktop does not have.
#include <optional>

struct ifaddrs;

namespace glimmora {

// True when an interface other than loopback is up and running with an IPv4 or IPv6 address
// that is not link-local (those reach only the local segment). The override, when set, is
// reported instead. Safe from any thread.
bool NetworkReachable();
// Fixes what NetworkReachable reports (tests and scenarios); none goes back to the system.
void SetNetworkReachableOverride(std::optional<bool> reachable);

// The test NetworkReachable applies to the system's interface list (getifaddrs).
bool AnyRoutableInterface(const ifaddrs* interfaces);

// Phones open their network settings here; a desktop only logs that it cannot.
void OpenNetworkSettings();

}  // namespace glimmora
