#pragma once
// The lock over a chapter card: it shows the star total against its requirement and, when the
// requirement is met as it shows, shakes its padlock, shrinks away, runs `unlockAction` and is
// destroyed.
#include <functional>

#include "engine/core/Component.h"

namespace glimmora {

class Node;
class UiText;

class LockChapter : public Component {
 public:
  static constexpr float kDelay = 0.5f;
  static constexpr float kShakeSeconds = 1;
  static constexpr float kShrinkSeconds = 0.5f;

  UiText* text = nullptr;  // "stars/starRequest Unlock"
  Node* theLock = nullptr;  // the padlock picture
  int starRequest = 0;      // total stars needed
  std::function<void()> unlockAction;

  // The player's total stars reach the requirement.
  bool CheckUnlockNewChapter() const;

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  Routine Unlock();
};

}  // namespace glimmora
