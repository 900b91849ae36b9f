/*
 * Makes the pieces the duel's screens share: a star emitter, a text tied to a localization
 * component, and the spark template built on that emitter. AddStarBurst returns an emitter that
 * waits to be played, and the caller adjusts it afterwards. RegisterDuelPrefabs has to run before
 * anything looks the spark up by its path.
 */
#include "game/scene/StoryBuilders.h"

#include "engine/core/PrefabLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/home/TextLocalized.h"
#include "game/scene/Palette.h"
#include "game/scene/UiBuilder.h"
#include "game/story/ResultPKPanel.h"

namespace glimmora {
namespace {

// The scoring spark: a glowing star trailing glitter.
void BuildEffectPoint(Node& root) {
  root.AddComponent<RectTransform>().sizeDelta = {110, 110};
  UiParticles& trail = AddStarBurst(AddRect(root, "trail", {.size = {0, 0}}),
                                     {.bursts = {}, .lifetime = 0.45f, .speed = 90, .speedSpread = 60, .startSize = 34, .endSize = 4,
                                      .startColor = Hex(0xFFF3B0), .endColor = Hex(0xFF8DBE, 0)});
  // With no bursts in the spec, the glitter comes from the steady rate instead. These settings
  // must follow AddStarBurst, which sets playOnShow to false.
  trail.looping = true;
  trail.playOnShow = true;
  trail.rate = 60;
  AddImage(AddRect(root, "spark", kFillParent), {.sprite = LoadSprite("Story/spark"), .preserveAspect = true});
}

}  // namespace

void RegisterDuelPrefabs() {
  PrefabLibrary::Register(ResultPKPanel::kEffectPointPath, Prefab("EffectPoint", BuildEffectPoint));
}

UiParticles& AddStarBurst(Node& node, const StarBurstSpec& spec) {
  UiParticles& burst = node.AddComponent<UiParticles>();
  burst.playOnShow = false;
  burst.duration = spec.duration;
  burst.bursts = spec.bursts;
  burst.lifetime = spec.lifetime;
  burst.startSpeed = spec.speed;
  burst.speedSpread = spec.speedSpread;
  burst.direction = spec.direction;
  burst.spread = spec.spread;
  burst.gravity = spec.gravity;
  burst.startSize = spec.startSize;
  burst.endSize = spec.endSize;
  burst.startColor = spec.startColor;
  burst.endColor = spec.endColor;
  burst.maxParticles = spec.maxParticles;
  // The sprite is the same star for each caller, since the spec has no field for it.
  burst.sprite = LoadSprite("ui/icon_star");
  return burst;
}

TextLocalized& AddLocalizedText(Node& node, const TextStyle& style) {
  UiText& text = AddText(node, {.style = style});
  TextLocalized& localized = node.AddComponent<TextLocalized>();
  // The component is handed the text it serves; no wording is given here, just the style.
  localized.text = &text;
  return localized;
}

}  // namespace glimmora
