#pragma once
// The places on one avatar of the duel's versus screen where the scoring sparks start: one per
// slot group, in group order.
#include <vector>

#include "engine/core/Component.h"

namespace glimmora {

class Node;

class GroupPartsPoint : public Component {
 public:
  std::vector<Node*> ListPosSpawnEffect;  // authored, in group order

  // The place of group `index`, or none when there are not that many places.
  Node* GetPosByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(ListPosSpawnEffect.size())) return nullptr;
    return ListPosSpawnEffect[static_cast<std::size_t>(index)];
  }
};

}  // namespace glimmora
