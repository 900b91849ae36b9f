#pragma once
// The platform's push messaging: messages sent to this device and the registration token that
// names it to the sender. A desktop has no push service, so nothing is ever published here; a
// platform that has one publishes on the main thread.
#include <string>

#include "engine/core/Subject.h"

namespace glimmora {

struct PushMessage {
  std::string from{};  // the sender
  std::string body{};
};

struct PushMessages {
  static inline Subject<PushMessage> messageReceived;
  static inline Subject<std::string> tokenReceived;
};

}  // namespace glimmora
