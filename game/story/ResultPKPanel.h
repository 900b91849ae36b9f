#pragma once
// The versus screen after a duel: the player's outfit beside the rival's with the rival's name;
// the versus emblem pops in, the effects play and the scoring show starts. Hiding the screen
// shrinks the emblem back and stops the effects.
#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class CharacterPK;
class Node;
class PointController;
class TextLocalized;
class UiParticles;
class UiText;

class ResultPKPanel : public Component {
 public:
  static constexpr const char* kEffectPointPath = "Prefabs/EffectPoint";  // the scoring spark
  static constexpr float kEmblemDelay = 0.5f;
  static constexpr float kEmblemSeconds = 0.5f;

  CharacterPK* character = nullptr;  // the player's outfit
  CharacterPK* bot = nullptr;        // the rival's
  PointController* pointController = nullptr;
  UiText* nameBot = nullptr;
  UiText* namePlayer = nullptr;  // the player's profile name
  TextLocalized* textTopic = nullptr;  // the level's topic over the duel
  UiParticles* effect1 = nullptr;
  UiParticles* effect2 = nullptr;
  Node* vs = nullptr;  // the versus emblem

  // Shows the screen for the submitted outfit (the list itself) and starts the scoring. Without
  // the level asset the player is taken back to the level map (one error line).
  void ShowResult(OutfitRef dataItemCharacter);

 protected:
  void OnHide() override;

 private:
  Tween vsTween;
};

}  // namespace glimmora
