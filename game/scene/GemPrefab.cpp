#include "game/scene/GemPrefab.h"

#include <string>

#include "engine/core/PrefabLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/effects/ClaimCoinEffect.h"
#include "game/effects/CoinClaim.h"
#include "game/scene/UiBuilder.h"

namespace glimmora {
namespace {

constexpr Vec2 kGemSize{72, 72};

// Where each gem bursts to (canvas units from the granting point, y down) and its size there,
// in release order: clockwise round a ring from the top, then two close to the middle.
struct BurstSpot {
  Vec2 position;
  float scale;
};
constexpr BurstSpot kBurst[] = {
    {{0, -160}, 1.0f},   {{115, -115}, 0.85f}, {{165, 5}, 1.0f},     {{110, 120}, 0.9f}, {{10, 165}, 1.05f},
    {{-105, 125}, 0.85f}, {{-165, 15}, 1.0f},   {{-120, -105}, 0.9f}, {{45, -30}, 0.8f},  {{-40, 45}, 0.8f},
};

void BuildGemBurst(Node& root) {
  // A rectangle of no size centred on the granting point: the gems' anchored positions count
  // from that point.
  root.AddComponent<RectTransform>().sizeDelta = {0, 0};
  ClaimCoinEffect& effect = root.AddComponent<ClaimCoinEffect>();
  const Sprite* gem = LoadSprite("ui/icon_gem");
  for (std::size_t i = 0; i < std::size(kBurst); ++i) {
    Node& node = AddRect(root, "coinChild" + std::to_string(i), {.position = kBurst[i].position, .size = kGemSize});
    node.localScale = {kBurst[i].scale, kBurst[i].scale, 1};
    effect.coinChild.push_back(&AddImage(node, {.sprite = gem, .preserveAspect = true}));
    node.AddComponent<CoinClaim>();
    node.SetActive(false);
  }
}

}  // namespace

void RegisterGemPrefab() { PrefabLibrary::Register(GameManager::kGemPrefabPath, Prefab("GemPrefab", BuildGemBurst)); }

}  // namespace glimmora
