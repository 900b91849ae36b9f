#pragma once
// The star show of the result screen: the three stars one after another (won ones first), then
// the winner banner with fireworks or the loser banner, then the caller's next step. Hiding the
// show's holder hides both banners at scale 0.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace glimmora {

class Node;
class StarReward;
class UiParticles;

class StarController : public Component {
 public:
  static constexpr float kFirstStarDelay = 0.25f;
  static constexpr float kBannerDelay = 0.4f;
  static constexpr float kBannerSeconds = 0.5f;
  static constexpr float kEndDelay = 1;

  std::vector<StarReward*> ListStarRewards;  // authored, in order
  Node* WinnerEffect = nullptr;              // banners
  Node* LoserEffect = nullptr;
  UiParticles* firework = nullptr;
  float timeDelay = 0.4f;  // between stars

  // Plays the show for `number` stars (0 to 3), then runs `callBack`.
  void ActiveCountStar(int number, std::function<void()> callBack);

 protected:
  void OnHide() override;

 private:
  Routine CountStar(int number, std::function<void()> callBack);
  static void PopIn(Node& banner);
};

}  // namespace glimmora
