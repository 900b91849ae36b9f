/*
 * Collects the marked nodes' ids once at creation, then switches them together on each call.
 */
#include "game/effects/OnOffUI.h"

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "game/effects/OnOffElement.h"

namespace glimmora {

void OnOffUI::OnCreate() {
  elements.clear();
  for (const OnOffElement* element : GetNode().FindComponentsInChildren<OnOffElement>(true)) {
    elements.push_back(element->GetNode().Id());
  }
}

void OnOffUI::TurnOnOffElement() {
  for (NodeId id : elements) {
    if (Node* node = GetTree().Resolve(id)) node->SetActive(turnOn);
  }
  // Flips even for an empty group; starting from false, successive calls hide, show, hide.
  turnOn = !turnOn;
}

}  // namespace glimmora
