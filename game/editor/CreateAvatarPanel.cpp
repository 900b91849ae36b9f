#include "game/editor/CreateAvatarPanel.h"

#include "engine/core/Node.h"

namespace glimmora {

void CreateAvatarPanel::StartGame(std::optional<Outfit>) { GetNode().SetActive(true); }

}  // namespace glimmora
