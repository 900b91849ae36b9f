#pragma once
// Starts the cloud services: once, when first shown, it runs the dependency check (the HTTP stack
// starts, then the background worker finds the data folder writable), then on the main thread
// hands the result to every ISdkService handle below it, hidden ones included, in hierarchy
// order.
#include <vector>

#include "engine/core/Component.h"
#include "game/services/ISdkService.h"

namespace glimmora {

class SdkServiceManager : public Component {
 public:
  // The handles below this manager, collected on first use.
  const std::vector<ISdkService*>& Services();

 protected:
  void OnShow() override;

 private:
  Routine CheckDependencies();

  std::vector<ISdkService*> services;
  bool collected = false;
  bool started = false;
};

}  // namespace glimmora
