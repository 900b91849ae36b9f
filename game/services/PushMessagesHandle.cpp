/*
 * Subscribes to messages and tokens only when the dependency check passed; with another result the
 * handle just stores it and stays unsubscribed.
 */
#include "game/services/PushMessagesHandle.h"

#include "engine/core/Log.h"
#include "engine/platform/PushMessages.h"

namespace glimmora {

void PushMessagesHandle::InitSdkService(DependencyStatus result) {
  dependencyStatus = result;
  if (result != DependencyStatus::Available) return;
  PushMessages::messageReceived.Subscribe(*this, [](const PushMessage& message) {
    Log::Info("Received a new message from: " + message.from);
  });
  PushMessages::tokenReceived.Subscribe(*this, [](const std::string&) {});
}

}  // namespace glimmora
