#pragma once
// The styling duel: the dress-up editor in story mode, against the level's rival. Starting it
// loads the level, opens the topic card over the editor, marks the level's recommended pieces
// and dresses the avatar in the default outfit. Back asks before leaving for the level map;
// submit hides the editor controls and opens the confirmation, whose back returns to dressing.
#include "engine/core/Component.h"

namespace glimmora {

class Button;
class CanvasGroup;
class CanvasOverride;
class Character;
class RectTransform;
class SubmitPKPanel;
class TopicPanel;
class YesNoPopUp;

class CreateAvatarPKPanel : public Component {
 public:
  Character* character = nullptr;
  RectTransform* posSpawnCharacter = nullptr;
  RectTransform* UIHolder = nullptr;
  RectTransform* scrollButtonType = nullptr;
  RectTransform* scrollItem = nullptr;
  Button* buttonBack = nullptr;
  Button* buttonSubmitCreate = nullptr;  // its first child shows while it is enabled
  Button* buttonTopic = nullptr;
  YesNoPopUp* yesNoPopup = nullptr;
  CanvasGroup* groupCreateAvatar = nullptr;
  SubmitPKPanel* submitPKPanel = nullptr;
  TopicPanel* topicPanel = nullptr;
  CanvasOverride* canvasGem = nullptr;

  // Starts the duel of the level being played. Without its level asset the player is taken
  // back to the level map (one error line).
  void StartGame();
  void SetUpPostionUI();

 protected:
  void OnCreate() override;

 private:
  // Stands the avatar on its spot and gives the editor controls back.
  void ReturnToEditor();
};

}  // namespace glimmora
