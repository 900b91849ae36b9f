#pragma once
// The root of the gem fly-in: it shows its gem icons one after another (each then flies on its
// own, see CoinClaim), reports once the last one is out, and destroys itself with every icon
// five seconds later. Waits are in game time, so nothing is released while game time stands
// still. A copy that is hidden before it is done (its counter's screen closed) stops without
// reporting and destroys itself, so it never reappears half played.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeId.h"

namespace glimmora {

class UiImage;

class ClaimCoinEffect : public Component {
 public:
  static constexpr float timeSmooth = 0.2f;  // seconds between the first two releases

  // The gem icons (authored): direct children of this node, hidden, each with a CoinClaim.
  std::vector<UiImage*> coinChild;

  // Waits 0.1 s, shows icon k and waits 0.2 − 0.01 k s (never below 0) after it, waits 0.15 s
  // after the last, runs `callBack`, then destroys everything 5 s later.
  Routine EffectValue(std::function<void()> callBack);
  // Starts EffectValue on this component.
  void Effect(std::function<void()> callBack);

 protected:
  void OnCreate() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  std::vector<NodeId> coinNodes;  // the icons by id: once flying they live under the gem counter
};

}  // namespace glimmora
