/*
 * Builds the result screen: the avatar card, the star show above it, a gem counter and the bottom
 * buttons. BuildStarShow makes three stars, the win and lose banners and the firework, and gathers
 * them in a StarController. The pieces of the show start hidden, as does the bottom bar, so
 * activating the screen alone reveals just the card, the empty star slots and the counter. The
 * save-avatar panel is added last, and the chest panel is attached later by BuildLaterScreens.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/CharacterReward.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/StoryBuilders.h"
#include "game/story/RewardPanel.h"
#include "game/story/StarController.h"
#include "game/story/StarReward.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr float kAvatarScale = 0.46f;  // the avatar card: 497 × 745

// A burst of `color` glitter round a star.
UiParticles& AddBurst(Node& node, int count, float speed, float size, Color color) {
  // Spread and end size follow from the arguments: the gold star's speed of 560 gives a spread of
  // 224, and its size of 52 shrinks to 10.4. The glitter turns to transparent white as it ends.
  return AddStarBurst(node, {.bursts = {{.time = 0, .count = count}}, .duration = 0.6f, .lifetime = 0.7f, .speed = speed,
                             .speedSpread = speed * 0.4f, .startSize = size, .endSize = size * 0.2f, .startColor = color,
                             .endColor = Hex(0xFFFFFF, 0)});
}

// Star `number` (from 1): its empty slot, and the gold and grey stars that replace it.
StarReward& BuildStar(Node& holder, int number, Vec2 position, float size) {
  Node& node = AddRect(holder, "StarReward_" + std::to_string(number), {.anchorMin = kTop, .anchorMax = kTop, .position = position, .size = {size, size}});
  StarReward& star = node.AddComponent<StarReward>();
  AddImage(AddRect(node, "slot", kFillParent), {.sprite = LoadSprite("Story/star_slot"), .preserveAspect = true});
  // Each effect bursts from behind its star.
  Node& win = AddRect(node, "starWin", kFillParent);
  // The particles sit on the parent node and the star picture on its child, which is what keeps
  // the burst behind. Activating this one node brings up both; the grey star below is built the
  // same way.
  star.starWin = &AddBurst(win, 22, 560, 52, Hex(0xFFE27A));
  AddImage(AddRect(win, "star", kFillParent), {.sprite = LoadSprite("Story/star_gold"), .preserveAspect = true});
  win.SetActive(false);
  Node& lose = AddRect(node, "starLose", kFillParent);
  star.starLose = &AddBurst(lose, 8, 180, 30, Hex(0xC9BFD6));
  AddImage(AddRect(lose, "star", kFillParent), {.sprite = LoadSprite("Story/star_grey"), .preserveAspect = true});
  lose.SetActive(false);
  return star;
}

Node& BuildBanner(Node& holder, std::string name, const char* sprite, std::string key, Color outline) {
  // Both banners take this same spot, so they are meant to show one at a time. Centred at 640 and
  // 250 high, a banner ends at 765, just above the avatar frame at 790.
  Node& banner = AddRect(holder, std::move(name), {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 640}, .size = {940, 250}});
  AddImage(banner, {.sprite = LoadSprite(sprite), .preserveAspect = true});
  AddText(AddRect(banner, "text", {.position = {0, -22}, .size = {560, 110}}), {.localizationKey = std::move(key), .style = TitleStyle(76, outline)});
  // Hidden twice over, by scale and by the active flag, so showing a banner takes both activating
  // it and scaling it up.
  banner.localScale = {0, 0, 0};
  banner.SetActive(false);
  return banner;
}

StarController& BuildStarShow(Node& node) {
  Node& holder = AddRect(node, "starController", kFillParent);
  StarController& stars = holder.AddComponent<StarController>();
  // The list runs from left to right, and a braced list is evaluated in order, so the nodes are
  // created in that order too. The middle star is larger and 60 higher; the side stars end at 160
  // from the centre and it at 150, which leaves a gap of 10.
  stars.ListStarRewards = {&BuildStar(holder, 1, {-280, 430}, 240), &BuildStar(holder, 2, {0, 370}, 300),
                           &BuildStar(holder, 3, {280, 430}, 240)};
  stars.WinnerEffect = &BuildBanner(holder, "WinnerEffect", "Story/banner_win", "Looking fabulous!", palette::kPinkDeep);
  stars.LoserEffect = &BuildBanner(holder, "LoserEffect", "Story/banner_lose", "TRY AGAIN", palette::kLilacDeep);
  Node& fireworks = AddRect(holder, "firework", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 420}, .size = {0, 0}});
  // The three bursts make 40 + 34 + 40 = 114 pieces. With a lifetime of 1.3 the first is still
  // alive when the third starts at 1.0, so all 114 can be in the air together, within the limit of
  // 160. Raise maxParticles along with the counts.
  UiParticles& firework = AddStarBurst(
      fireworks, {.bursts = {{.time = 0, .count = 40}, {.time = 0.5f, .count = 34}, {.time = 1.0f, .count = 40}}, .duration = 2,
                  .lifetime = 1.3f, .speed = 820, .speedSpread = 420, .gravity = {0, 420}, .startSize = 70, .endSize = 18,
                  .startColor = Hex(0xFFD05A), .endColor = Hex(0xB79CFF, 0), .maxParticles = 160});
  fireworks.SetActive(false);
  stars.firework = &firework;
  return stars;
}

}  // namespace

RewardPanel& BuildRewardPanel(Node& canvas) {
  Node& node = AddRect(canvas, "RewardPanel", kFillParent);
  RewardPanel& panel = node.AddComponent<RewardPanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("Story/bg_result"), .raycastTarget = true});

  const Vec2 card{AvatarArt::kArtboardWidth * kAvatarScale, AvatarArt::kArtboardHeight * kAvatarScale};
  // The pivot is at the top edge, so 790 is where the frame begins, and a change of kAvatarScale
  // makes it grow downwards, away from the stars and banners. The extra 36 leaves a margin of 18
  // on each side.
  Node& frame = AddRect(node, "frameAvatar", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 790}, .size = {card.x + 36, card.y + 36}});
  panel.character = &AddAvatarCard<CharacterReward>(frame, "character", kAvatarScale);

  panel.starController = &BuildStarShow(node);
  // The counter the chest's gems fly into.
  AddBoxGem(node, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {200, 100}, .size = {300, 104}});

  // The buttons hang under one node so that a single switch shows or hides them together. It
  // starts inactive, apart from the screen's own flag.
  Node& bottom = AddRect(node, "UIBottom", kFillParent);
  panel.UIBottom = &bottom;
  panel.buttonHome = &AddRoundIconButton(bottom, "buttonHome", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-340, -200}, .size = {170, 170}}, "ui/icon_home");
  // At 480 wide it reaches ±240, and the round buttons at ±340 begin at ±255, so 15 is left on
  // each side.
  panel.buttonNextLevel = &AddButton(bottom, "buttonNextLevel", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -200}, .size = {480, 170}},
                                     {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}), .labelKey = "NEXT LEVEL", .labelOutline = palette::kPinkDeep, .labelSize = 56});
  panel.buttonTakePhoto = &AddRoundIconButton(bottom, "buttonTakePhoto", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {340, -200}, .size = {170, 170}}, "ui/icon_camera");
  bottom.SetActive(false);

  // Added after everything else on the screen, so it lies over the stars and the buttons.
  panel.saveAvatarPanel = &BuildSaveAvatarPanel(node);
  node.SetActive(false);
  return panel;
}

}  // namespace glimmora
