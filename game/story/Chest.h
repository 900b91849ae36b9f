#pragma once
// The level reward chest. It flies in, opens (its skeleton's "open" animation), and at the
// animation's "fly" event throws out its rewards: gems always, the level's key for 2 or 3 stars
// and its piece for 3 stars (or by chance for 2), the key and the piece once per level each.
// The player taps each reward to collect it; once all are in, the multiplier bar is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TweenSequence.h"
#include "game/avatar/SO_DataLevel.h"

namespace glimmora {

class MuitipleCoin;
class Node;
class Prefab;
class Reward;
class SkeletonView;
class UiImage;
class UiParticles;
class UiText;
struct AnimationEvent;
struct DataRewardLevel;

class Chest : public Component {
 public:
  static constexpr const char* OpenChestEventName = "fly";
  static constexpr int kGemByStars[4] = {50, 100, 200, 300};
  static constexpr float kGemCountDelay = 2;     // seconds from collecting the gems to counting them in
  static constexpr float kMultiplierDelay = 0.25f;

  SkeletonView* skeleton = nullptr;  // animation "open" with the event "fly"
  UiParticles* effectChest = nullptr;
  UiImage* lightUnder = nullptr;
  Node* tranPosGoal = nullptr;
  Reward* reward_key = nullptr;
  Reward* reward_gem = nullptr;
  Reward* reward_item = nullptr;
  Node* posReward_key = nullptr;
  Node* posReward_gem = nullptr;
  Node* posReward_item = nullptr;
  UiImage* itemUnlock = nullptr;
  UiText* textGem = nullptr;
  const Prefab* keyTemplate = nullptr;  // the key that flies into the key box
  MuitipleCoin* mutipleCoin = nullptr;

  Vec3 posDefault;
  Vec3 posGoal;
  SO_DataLevel dataLevel;
  DataRewardLevel* curDataReward = nullptr;  // the level's entry in the live reward record
  int amountGemReward = 0;
  int maxCountComplete = 0;
  int countCompleteGet = 0;

  // Fills the chest for a result of `starWin` stars and starts the fly-in.
  void SetReward(int starWin);
  // The fly-in, ending with the "open" animation.
  void Anim();
  // One reward collected; the last one brings the multiplier bar.
  void UpdateCountGet();

  // The gems a result of `starWin` stars pays (0 outside 0 to 3).
  static int GemReward(int starWin);

 protected:
  void OnCreate() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  void OnAnimationEvent(const AnimationEvent& event);
  void CollectGem();
  void CollectKey();
  void CollectItem();
  static void Show(Reward* reward, Node* holder, bool shown);

  TweenSequence flyIn;
};

}  // namespace glimmora
