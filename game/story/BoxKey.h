#pragma once
// The key box: three slots that fill with the keys collected from level chests. The third key
// empties it and opens the key-chest screen; there each chest opened takes one key away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimmora {

class UiImage;
struct Sprite;

class BoxKey : public Component {
 public:
  static constexpr const char* KEY_DATA_KEY = "KEY_DATA_KEY";
  static constexpr int kSlots = 3;

  std::vector<UiImage*> ListKeys;  // the slot images, in order
  const Sprite* unlockKey = nullptr;
  const Sprite* lockKey = nullptr;
  int curKeyUnlock = 0;        // keys held toward the next key chest, 0 to 2
  int remainKeyOpenChest = 3;  // keys not yet spent on the key-chest screen

  // The world position of the slot the next key flies to.
  Vec3 GetGoalPosKey() const;
  // A key has arrived: the slot fills; the third key empties the box and opens the key chest.
  // The count is stored unflushed; the chest's reward record saved right after flushes it.
  void UpdateNewKey();
  // Reads the stored count and fills that many slots.
  void LoadData();
  // One key taken away on the key-chest screen (pop, then shrink).
  void AnimUseKey();
  // Three keys to spend again, every slot back at full size.
  void ResetKey();
  // Every slot shows the empty sprite.
  void ResetLockKey();

  // The stored count, 0 to 2 (0 when absent; out-of-range values are clamped).
  static int KEY();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace glimmora
