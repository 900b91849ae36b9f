#pragma once
// Permission to show notifications. A desktop has no such permission to ask for, so it is always
// granted; the calls exist so the game asks the same way on every platform.
#include <functional>

namespace glimmora {

enum class PermissionStatus { Denied, Granted };

class NotificationPermission {
 public:
  static PermissionStatus Query();
  // Asks the player when the platform needs to; `done` gets the answer on the main thread
  // (here at once).
  static void Request(const std::function<void(PermissionStatus)>& done);
};

}  // namespace glimmora
