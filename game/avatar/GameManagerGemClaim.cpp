// GameManager's gem claim: the fly-in into the gem box and the wallet's count-up. It lives with
// the wallet, above the effects it plays; the rest of GameManager is in game/core.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/DataGem.h"
#include "game/core/GameManager.h"
#include "game/effects/ClaimCoinEffect.h"

namespace glimmora {
namespace {

constexpr int kCountUpSteps = 30;  // a count-up takes about this many frames

}  // namespace

void GameManager::AnimGemClaim(Vec3 posStart, int value) {
  Node* counter = GetTree().Resolve(curBoxGem);
  if (!gemTemplate || !counter || !counter->Visible()) {
    Log::Info("No gem box on screen for the gem fly-in: " + std::to_string(value) + " gems are counted up without it");
    StartRoutine(IncreaseGem(value));
    return;
  }
  Node& root = gemTemplate->Instantiate(*counter);
  // Placed by its anchors first, so the layout keeps the move to the granting point.
  if (auto* rect = root.GetComponent<RectTransform>()) rect->ApplyLayout();
  root.SetWorldPosition(posStart);
  root.SetWorldRotation({});
  auto* effect = root.GetComponent<ClaimCoinEffect>();
  if (!effect) {
    Log::Error(std::string(kGemPrefabPath) + " has no ClaimCoinEffect on its root: " + std::to_string(value) +
               " gems are counted up without the fly-in");
    root.Destroy();
    StartRoutine(IncreaseGem(value));
    return;
  }
  auto counted = std::make_shared<bool>(false);
  effect->Effect([this, value, counted] {
    *counted = true;
    StartRoutine(IncreaseGem(value));
  });
  StartRoutine(CountIfCutShort(root.Id(), counted, value));
}

Routine GameManager::CountIfCutShort(NodeId effect, std::shared_ptr<const bool> counted, int value) {
  for (;;) {
    if (*counted) co_return;
    const Node* root = GetTree().Resolve(effect);
    if (!root || !root->Visible()) break;
    co_await WaitNextFrame{};
  }
  co_await IncreaseGem(value);
}

Routine GameManager::IncreaseGem(int coinCache) {
  const int step = std::max(1, coinCache / kCountUpSteps);
  while (coinCache > 0) {
    const int added = std::min(step, coinCache);
    DataGem::GEM(DataGem::GEM() + added);  // stores, flushes and shows the total on every gem box
    coinCache -= added;
    // The next frame rather than the end of this one: a routine started during the frame would
    // otherwise add twice in its first frame.
    co_await WaitNextFrame{};
  }
}

}  // namespace glimmora
