/*
 * Builds the popup that asks the player's leave to send statistics and crash reports. An icon, a
 * title and two texts hang from the board's top edge, and two buttons from its bottom edge. The
 * buttons' addresses are stored in the panel, which is how code outside this builder reaches them;
 * no tap handler is attached here.
 */
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/services/ConsentPanel.h"

namespace glimmora {

ConsentPanel& BuildConsentPanel(Node& canvas) {
  ConsentPanel& panel = BuildPopup<ConsentPanel>(canvas, "ConsentPanel", {.size = {940, 1400}}, true);
  Node& board = *panel.board;
  constexpr Vec2 kTop{0.5f, 0};
  AddImage(AddRect(board, "icon", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 170}, .size = {200, 200}}),
           {.sprite = LoadSprite("ui/icon_privacy"), .preserveAspect = true});
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 350}, .size = {800, 130}}),
          {.localizationKey = "Your privacy", .style = TitleStyle(76, palette::kPinkDeep)});
  AddText(AddRect(board, "text", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 600}, .size = {780, 340}}),
          {.localizationKey = "May we send anonymous usage statistics and crash reports?", .style = BodyStyle(44)});
  AddText(AddRect(board, "textVideos", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 880}, .size = {760, 110}}),
          {.localizationKey = "The videos in the game never use your personal data.", .style = BodyStyle(36)});

  // Offsets grow downwards, so a button anchored to the bottom needs a negative y. On the
  // 1400-high board, -320 puts the centre of `buttonYes` at 1080 and -140 puts `buttonNo` at 1260,
  // which leaves 37 units between their edges.
  constexpr Vec2 kBottom{0.5f, 1};
  panel.buttonYes = &AddButton(
      board, "buttonYes", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -320}, .size = {600, 150}},
      {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}),
       .labelKey = "Allow",
       .labelOutline = palette::kPinkDeep});
  panel.buttonNo = &AddButton(
      board, "buttonNo", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -140}, .size = {600, 136}},
      {.sprite = SlicedSprite("ui/button_lilac", {64, 40, 64, 48}),
       .labelKey = "Don't allow",
       .labelOutline = palette::kLilacDeep,
       .labelSize = 46});
  return panel;
}

}  // namespace glimmora
