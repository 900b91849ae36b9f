#include "game/effects/ClaimCoinEffect.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/UiImage.h"

namespace glimmora {
namespace {

constexpr double kFirstWait = 0.1;
constexpr double kWaitAfterLast = 0.15;
constexpr float kLifeAfterLast = 5;

// The pause after icon k: shorter for each icon, never negative.
double ReleaseInterval(std::size_t k) {
  return std::max(0.0f, std::min(0.7f, ClaimCoinEffect::timeSmooth - 0.01f * static_cast<float>(k)));
}

}  // namespace

void ClaimCoinEffect::OnCreate() {
  for (UiImage* coin : coinChild) {
    if (coin) coinNodes.push_back(coin->GetNode().Id());
  }
}

void ClaimCoinEffect::Effect(std::function<void()> callBack) { StartRoutine(EffectValue(std::move(callBack))); }

Routine ClaimCoinEffect::EffectValue(std::function<void()> callBack) {
  // The releases keep to one timeline from the start, so waiting for whole frames does not add
  // up over the icons.
  const Time& clock = GetTree().time;
  double due = clock.time + kFirstWait;
  auto untilDue = [&] { return WaitSeconds{static_cast<float>(due - clock.time)}; };
  co_await untilDue();
  for (std::size_t k = 0; k < coinChild.size(); ++k) {
    if (coinChild[k]) coinChild[k]->GetNode().SetActive(true);
    due += ReleaseInterval(k);
    co_await untilDue();
  }
  due += kWaitAfterLast;
  co_await untilDue();
  if (callBack) callBack();
  co_await WaitSeconds{kLifeAfterLast};
  GetNode().Destroy();
}

void ClaimCoinEffect::OnHide() { GetNode().Destroy(); }

void ClaimCoinEffect::OnDestroy() {
  for (NodeId id : coinNodes) {
    if (Node* coin = GetTree().Resolve(id)) coin->Destroy();
  }
}

}  // namespace glimmora
