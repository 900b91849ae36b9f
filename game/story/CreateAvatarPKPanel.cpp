#include "game/story/CreateAvatarPKPanel.h"

#include "engine/core/Node.h"

namespace glimmora {

void CreateAvatarPKPanel::StartGame() { GetNode().SetActive(true); }

}  // namespace glimmora
