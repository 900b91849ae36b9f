#pragma once
// What the free-creation and the duel screens do alike with their editor: stand the avatar on
// its spot, show or hide the controls around it, enable the submit button, and follow the buy
// popup and overlay channels.
namespace glimmora {

class Button;
class CanvasGroup;
class CanvasOverride;
class Character;
class Component;
class RectTransform;

class EditorControls {
 public:
  EditorControls() = delete;

  // Makes the avatar a child of `posSpawnCharacter`, standing on it.
  static void StandAvatar(Character* character, RectTransform* posSpawnCharacter);
  // Alpha 1 and interactive, or alpha 0 and inert.
  static void ShowControls(CanvasGroup* groupCreateAvatar, bool shown);
  // The submit button's interactable state, and its first child shown exactly while enabled.
  static void EnableSubmit(Button* buttonSubmit, bool enabled);
  // For `owner`'s lifetime: submit is disabled while a buy popup is open, and the gem counter
  // draws above the overlay panels (sorting order 10000) while one is open.
  static void FollowChannels(Component& owner, Button* buttonSubmit, CanvasOverride* canvasGem);
};

}  // namespace glimmora
