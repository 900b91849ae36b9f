#pragma once
// Where the level chest reaches the key box and the key-chest screen.
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class BoxKey;
class OpenChestPanel;

class RewardController : public SingletonDontDestroy<RewardController> {
 public:
  BoxKey* boxKey = nullptr;
  OpenChestPanel* openChestPanel = nullptr;

  // Shows or hides the key-chest screen, then decides whether this is the install's first visit.
  void ActiveOpenChestPanel(bool _active);
};

}  // namespace glimmora
