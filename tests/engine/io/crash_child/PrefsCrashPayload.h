#pragma once
// The large string the crash-test child stores beside its counter. It names the counter, so the
// test can tell that both keys come from the same flush.
#include <string>

namespace glimmora::testkit {

inline std::string PrefsCrashPayload(int counter) {
  return std::to_string(counter) + ":" + std::string(100 * 1024, static_cast<char>('a' + counter % 26));
}

}  // namespace glimmora::testkit
