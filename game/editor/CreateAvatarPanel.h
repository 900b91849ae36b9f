#pragma once
// Free creation: the dress-up editor outside story mode. Its screen comes later; until then
// starting a creation shows the panel.
#include <optional>

#include "engine/core/Component.h"
#include "game/avatar/DataItemCharacter.h"

namespace glimmora {

class CreateAvatarPanel : public Component {
 public:
  // Starts free creation from `dataItemCharacters`, or from the default outfit when none.
  // Virtual so that tests can watch what the navigator starts.
  virtual void StartGame(std::optional<Outfit> dataItemCharacters);
};

}  // namespace glimmora
