#include "game/story/RewardPanel.h"

#include "engine/core/Node.h"

namespace glimmora {

void RewardPanel::Show(float, float, OutfitRef) { GetNode().SetActive(true); }

}  // namespace glimmora
