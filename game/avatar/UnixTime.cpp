/*
 * Passes on the wall clock's current reading as seconds.
 */
#include "game/avatar/UnixTime.h"

#include "engine/platform/WallClock.h"

namespace glimmora {

std::int64_t UnixTime::GetUnixTime() { return WallClock::Now().unixSeconds; }

}  // namespace glimmora
