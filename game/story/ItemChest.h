#pragma once
// One chest of the key-chest screen. A tap spends a key and opens it: the chest's skeleton plays
// "open", and at its "fly" event the face turns to the opened one and the chest pays its gems or
// unlocks the visit's item set.
#include "engine/core/Subject.h"
#include "game/effects/ButtonBase.h"

namespace glimmora {

class Node;
class SkeletonView;
class UiImage;
class UiText;
struct AnimationEvent;
struct Sprite;

class ItemChest : public ButtonBase {
 public:
  static constexpr const char* OpenChestEventName = "fly";

  SkeletonView* skeleton = nullptr;  // the closed chest, animations "idle" and "open"
  const Sprite* spriteDefault = nullptr;  // the face while closed
  const Sprite* spriteUnlock = nullptr;   // the face once opened
  Node* gem = nullptr;                    // holder of the gem amount
  UiText* textGem = nullptr;
  UiImage* item = nullptr;  // the item's picture; may be absent
  UiImage* imageItem = nullptr;  // the button's own image
  int valueGem = 0;
  bool isUnlockItem = false;

  void OnClick() override;

 protected:
  void OnButtonCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnAnimationEvent(const AnimationEvent& event);
};

}  // namespace glimmora
