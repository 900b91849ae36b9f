#pragma once
// Free creation: the dress-up editor outside story mode. The avatar stands above the slot tabs,
// the item grid and the palette; back asks before leaving, submit opens the save screen.
#include <optional>

#include "engine/core/Component.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class Button;
class CanvasGroup;
class CanvasOverride;
class Character;
class RectTransform;
class SaveAvatarPanel;
class YesNoPopUp;

class CreateAvatarPanel : public Component {
 public:
  RectTransform* UIHolder = nullptr;
  RectTransform* posSpawnCharacter = nullptr;
  RectTransform* scrollButtonType = nullptr;
  RectTransform* scrollItem = nullptr;
  Button* buttonBack = nullptr;
  Button* buttonSubmit = nullptr;  // its first child shows while it is enabled
  YesNoPopUp* yesNoPopup = nullptr;
  SaveAvatarPanel* saveAvatarPanel = nullptr;
  CanvasGroup* groupCreateAvatar = nullptr;
  Character* character = nullptr;
  CanvasOverride* canvasGem = nullptr;

  // Starts free creation from `dataItemCharacters`, or from the default outfit when none.
  // Virtual so that tests can watch what the navigator starts.
  virtual void StartGame(std::optional<Outfit> dataItemCharacters);
  void SetUpPostionUI();

 protected:
  void OnCreate() override;

 private:
  // Stands the avatar on its spot and gives the editor controls back.
  void ReturnToEditor();
};

}  // namespace glimmora
