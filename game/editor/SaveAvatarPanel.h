#pragma once
// The save screen: the finished avatar in its frame, with turn, save to the album (which also
// makes it the home avatar), save a picture to the phone, and back. Free creation and the story
// reward both open it; `backAvatarPanel` is what back does for its owner.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class Button;
class CanvasGroup;
class CharacterSaveAvatar;
class TakePhoto;

class SaveAvatarPanel : public Component {
 public:
  Button* buttonBack = nullptr;
  Button* buttonSwipe = nullptr;
  Button* buttonSaveAvatar = nullptr;
  Button* buttonSaveToPhone = nullptr;
  Node* frameAvatar = nullptr;
  TakePhoto* takePhoto = nullptr;
  CharacterSaveAvatar* character = nullptr;
  CanvasGroup* groupButton = nullptr;
  std::function<void()> backAvatarPanel;
  std::function<void()> clickTutorial;

  void ShowResult(OutfitRef dataItemCharacters);

 protected:
  void OnCreate() override;

 private:
  void SaveToAlbum();
  // After the album save of a free creation: home, counters and the play events.
  void FinishCreation();
  void SetButtonsInteractive(bool interactive);
  // In free creation, until the tutorial's save step has run: lifts the save button when the
  // step's caption is typed, and ends the step when it is pressed.
  void StartTutorial();
};

}  // namespace glimmora
