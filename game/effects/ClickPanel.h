#pragma once
// Tap feedback on a full-screen layer: each frame the primary pointer goes down, it plays the
// click sound, moves `parent` (the holder of the effect) under the finger and restarts the
// particle burst from its start there.
#include "engine/core/Component.h"

namespace glimmora {

class EventSystem;
class Node;
class UiParticles;

class ClickPanel : public Component {
 public:
  UiParticles* clickEffect = nullptr;        // authored: the burst, on a node under `parent`
  Node* parent = nullptr;                    // authored: the node that carries the burst
  const EventSystem* eventSystem = nullptr;  // authored: the input of the screen it sits on

 protected:
  void OnFrame() override;
};

}  // namespace glimmora
