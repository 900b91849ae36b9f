#pragma once
// Shows or hides a group of UI elements at once: every node below it (hidden ones included)
// that carries an OnOffElement when it is created. Each TurnOnOffElement shows the group when
// `turnOn` is set and hides it otherwise, then flips `turnOn`; controls in the layout bind it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeId.h"

namespace glimmora {

class OnOffUI : public Component {
 public:
  // The nodes of the group's elements, by id: an element destroyed since is skipped.
  std::vector<NodeId> elements;
  bool turnOn = false;  // authored: what the next switch does

  void TurnOnOffElement();

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
