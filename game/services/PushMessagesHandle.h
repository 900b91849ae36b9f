#pragma once
// Push messages: once the services' client is available it listens to the platform's push
// service, logging each message's sender; registration tokens are accepted and not used.
#include "engine/core/Component.h"
#include "game/services/ISdkService.h"

namespace glimmora {

class PushMessagesHandle : public Component, public ISdkService {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableHttp;

  void InitSdkService(DependencyStatus result) override;
};

}  // namespace glimmora
