#pragma once
// The duel's confirmation: the finished avatar in a frame, with back (to dressing) and submit
// (to the versus screen, behind a fade).
#include <functional>

#include "engine/core/Component.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class Button;
class Character;
class Node;

class SubmitPKPanel : public Component {
 public:
  Button* buttonBack = nullptr;
  Button* buttonSubmit = nullptr;
  Node* frameAvatar = nullptr;
  std::function<void()> backCreateAvatar;  // run by back, after the panel hides
  OutfitRef dataItemCharacter;             // the outfit being submitted (the list itself)

  // Shows the confirmation with `character` moved into the frame.
  void ShowResult(Character& character);

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
