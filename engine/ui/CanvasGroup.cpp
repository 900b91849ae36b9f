/*
 * Answers both input questions by walking from the node up to the root, where one refusing group
 * is enough: an inner group cannot turn back on what an outer one turned off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Node.h"

namespace glimmora {

bool GroupsAllowInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (const auto* group = n->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

bool GroupsBlockRaycasts(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (const auto* group = n->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return false;
  }
  return true;
}

}  // namespace glimmora
