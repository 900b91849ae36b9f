/*
 * Builds the hidden full-screen stage on which house videos play and fills in the pointers its
 * components work through. The root node carries the panel, its own sorting layer and a canvas
 * group; under it come the tap-catching background, the promotion, the progress bar and the corner
 * controls. AddPromotion assembles the advert's pieces and hands them to HousePromotion, which the
 * panel reaches through its promotion field. The root is switched off as the last step, so the
 * caller receives a fully wired but inactive panel.
 */
#include "game/scene/BuildHouseVideoPanel.h"

#include <array>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/services/HousePromotion.h"
#include "game/services/HouseVideoPanel.h"

namespace glimmora {
namespace {

// Above the screens, popups, notice and transition (order 0); below the offline overlay.
constexpr int kSortingOrder = 20000;


// The outfit pieces the promotion shows around the gown, each at its place on the stage.
struct CardSpec {
  const char* name;
  const char* icon;
  Vec2 place;
};
// Places are offsets from the stage's centre with y growing downwards, so -120 is the upper row
// and 300 the lower. At x ±370 a 250-wide card reaches in to 245, which just clears the 470-wide
// hero card ending at 235.
constexpr std::array<CardSpec, 4> kCards{{
    {"cardCrown", "item_icon/accessory/accessory_2", {-370, -120}},
    {"cardWings", "item_icon/wings/wings_7", {370, -120}},
    {"cardGlasses", "item_icon/glasses/glasses_1", {-370, 300}},
    {"cardNecklace", "item_icon/necklace/necklace_3", {370, 300}},
}};
constexpr std::array<Vec2, 6> kSparkles{{{-400, -760}, {410, -400}, {-190, -300}, {430, 720}, {-440, 80}, {440, 80}}};

// A medallion with an outfit piece on it.
Node& AddCard(Node& parent, const char* name, const char* icon, Vec2 place, float size) {
  Node& card = AddRect(parent, name, {.position = place, .size = {size, size}});
  AddImage(card, {.sprite = LoadSprite("ui/video_card"), .preserveAspect = true});
  // The piece takes 0.66 of the medallion, which leaves the medallion's edge visible: about 310 of
  // 470 on the hero card and 165 of 250 on the others.
  const float inner = size * 0.66f;
  AddImage(AddRect(card, "icon", {.size = {inner, inner}}), {.sprite = LoadSprite(icon), .preserveAspect = true});
  return card;
}

HousePromotion& AddPromotion(Node& panel) {
  Node& node = AddRect(panel, "promotion", kFillParent);
  HousePromotion& promotion = node.AddComponent<HousePromotion>();
  // The rays share the logo's centre and are added before it, so they lie behind it. The promotion
  // keeps both the node and its image.
  promotion.rays = &AddRect(node, "rays", {.position = {0, -560}, .size = {1500, 1500}});
  promotion.imageRays = &AddImage(*promotion.rays, {.sprite = LoadSprite("ui/video_rays"), .color = palette::kWhite});
  promotion.logo = &AddRect(node, "logo", {.position = {0, -560}, .size = {900, 340}});
  AddImage(*promotion.logo, {.sprite = LoadSprite("ui/logo"), .preserveAspect = true});
  promotion.cardHero = &AddCard(node, "cardHero", "item_icon/shirt/shirt_11", {0, 90}, 470);
  for (const CardSpec& card : kCards) promotion.cards.push_back(&AddCard(node, card.name, card.icon, card.place, 250));
  for (const Vec2 place : kSparkles) {
    // All sparkles have the same name, so they are told apart by their index in the vector, which
    // follows kSparkles.
    Node& sparkle = AddRect(node, "sparkle", {.position = place, .size = {110, 110}});
    AddImage(sparkle, {.sprite = LoadSprite("ui/video_sparkle"), .preserveAspect = true});
    promotion.sparkles.push_back(&sparkle);
  }
  promotion.textTagline =
      &AddText(AddRect(node, "textTagline", {.position = {0, 560}, .size = {960, 220}}),
               {.localizationKey = "Dress up your dream look!", .style = TitleStyle(80, palette::kPinkDeep)});
  return promotion;
}

}  // namespace

HouseVideoPanel& BuildHouseVideoPanel(Node& canvas) {
  Node& node = AddRect(canvas, "HouseVideoPanel", kFillParent);
  HouseVideoPanel& panel = node.AddComponent<HouseVideoPanel>();
  node.AddComponent<CanvasOverride>().sortingOrder = kSortingOrder;
  panel.group = &node.AddComponent<CanvasGroup>();
  // The stage catches every tap: nothing below is touched while a video plays.
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/video_bg"), .raycastTarget = true});
  panel.promotion = &AddPromotion(node);
  panel.imageProgress = &AddProgressBar(node, "imageProgress", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -150}});

  constexpr Vec2 kTopRight{1, 0};
  // The timer and the close button share this one rect, centred 100 in from the right edge and 110
  // down from the top. They cover each other, so moving one alone would break the swap in place.
  const RectSpec corner{.anchorMin = kTopRight, .anchorMax = kTopRight, .position = {-100, 110}, .size = {120, 120}};
  panel.timer = &AddRect(node, "timer", corner);
  AddImage(*panel.timer, {.sprite = LoadSprite("ui/button_round"), .preserveAspect = true});
  panel.textTimer = &AddText(AddRect(*panel.timer, "textTimer", {.position = {0, -4}, .size = {90, 90}}),
                             {.style = TitleStyle(60, palette::kLilacDeep)});
  panel.buttonClose = &AddButton(node, "buttonClose", corner, {.sprite = LoadSprite("ui/button_close")});
  node.SetActive(false);
  return panel;
}

}  // namespace glimmora
