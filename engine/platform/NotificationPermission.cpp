/*
 * Reports permission as granted; Request runs a non-empty callback before it returns.
 */
#include "engine/platform/NotificationPermission.h"

namespace glimmora {

PermissionStatus NotificationPermission::Query() { return PermissionStatus::Granted; }

void NotificationPermission::Request(const std::function<void(PermissionStatus)>& done) {
  if (done) done(Query());
}

}  // namespace glimmora
