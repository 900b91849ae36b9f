/*
 * Builds the popup that asks for a rating, with a title, a row of stars, a short text and three
 * buttons. BuildPopup makes the frame and the board, and the panel receives the buttons and the
 * store address to work with. The stars are plain pictures and take no part in the choice.
 */
#include "game/home/RatePanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {

RatePanel& BuildRatePanel(Node& canvas) {
  RatePanel& panel = BuildPopup<RatePanel>(canvas, "RatePanel", {.size = {920, 1000}}, true);
  panel._url = "https://play.google.com/store/apps/details?id=com.glimmora.dressup";
  Node& board = *panel.board;
  constexpr Vec2 kTop{0.5f, 0};
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 170}, .size = {720, 120}}),
          {.localizationKey = "Enjoying Glimmora?", .style = TitleStyle(72, palette::kPinkDeep)});

  Node& stars =
      AddRect(board, "stars", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 330}, .size = {620, 120}});
  // Subtracting 2 centres the row: x runs -240, -120, 0, 120, 240. Stars 110 wide at a pitch of
  // 120 span 590, inside the 620 of their parent; another number of stars needs another offset.
  for (int i = 0; i < 5; ++i) {
    AddImage(AddRect(stars, "star", {.position = {(static_cast<float>(i) - 2) * 120, 0}, .size = {110, 110}}),
             {.sprite = LoadSprite("ui/icon_star"), .preserveAspect = true});
  }
  AddText(AddRect(board, "text", {.position = {0, 60}, .size = {700, 200}}),
          {.localizationKey = "Give us five stars and help us sew even more outfits for you!", .style = BodyStyle(44)});

  constexpr Vec2 kBottom{0.5f, 1};
  // The two buttons mirror each other at x ±180. Each is 330 wide, so their inner edges stand at
  // ±15 and leave a gap of 30.
  panel.buttonNo = &AddButton(
      board, "buttonNo", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-180, -170}, .size = {330, 136}},
      {.sprite = SlicedSprite("ui/button_lilac", {64, 40, 64, 48}),
       .labelKey = "No",
       .labelOutline = palette::kLilacDeep});
  panel.buttonYes = &AddButton(
      board, "buttonYes", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {180, -170}, .size = {330, 136}},
      {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}),
       .labelKey = "Yes",
       .labelOutline = palette::kPinkDeep});
  // Anchored to the board's top right corner, 80 in and 80 down, so it keeps its place if the
  // board's size changes.
  panel.buttonX = &AddButton(board, "buttonX",
                             {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                             {.sprite = LoadSprite("ui/button_close")});
  return panel;
}

}  // namespace glimmora
