#pragma once
// The home screen, the hub of the game: the home avatar on its stage, the player's profile box
// (picture, editable name, stars), the gem counter and a button to every feature. Each showing
// leaves story and creation modes, starts the home music, starts the first home tutorial step
// not done yet and may offer the rating popup once.
#include <functional>

#include "engine/core/Component.h"

namespace glimmora {

class Button;
class CanvasOverride;
class CharacterHome;
class TextInput;
class TutorialPanel;
class UiImage;
class UiText;
class WingFlap;
struct Sprite;

class HomePanel : public Component {
 public:
  static constexpr const char* kAvatarDefaultPath = "Avatar/avatar";

  Button* buttonCreateAvatar = nullptr;
  Button* buttonStory = nullptr;
  Button* buttonAlbum = nullptr;
  Button* buttonDailyReward = nullptr;
  Button* buttonInfor = nullptr;
  Button* buttonShop = nullptr;
  Button* buttonDailyMission = nullptr;
  Button* buttonSetting = nullptr;
  Button* buttonBoxCharacter = nullptr;
  UiImage* avatar = nullptr;
  TextInput* namePlayer = nullptr;
  UiText* textStar = nullptr;
  CharacterHome* characterHome = nullptr;
  WingFlap* wingsCreate = nullptr;
  WingFlap* wingsStory = nullptr;
  CanvasOverride* canvasInfor = nullptr;
  CanvasOverride* canvasGem = nullptr;  // the gem box's draw layer: above overlays, like the profile box
  Node* notiDailyMission = nullptr;
  Node* notiDailyReward = nullptr;
  std::function<void()> clickTutorial;
  std::function<void()> endEditNameTurtorial;

  // The default profile picture, loaded on first use.
  const Sprite* AVATAR_DEFAULT();

  void UpdateInfor();
  void UpdateNoti();
  void SetData();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override { SetData(); }

 private:
  void WireButtons();
  void OfferRating();
  void RunClickTutorial();
  // The first of the home tutorial steps not done yet: the name, free creation, the story.
  void StartTutorial();
  void StartNameStep(TutorialPanel& tutorial);
  // A step that lifts `button` when its captions are typed and ends on its press.
  void StartButtonStep(TutorialPanel& tutorial, void (TutorialPanel::*start)(std::function<void()>), Button* button);

  const Sprite* _avatarDefault = nullptr;
};

}  // namespace glimmora
