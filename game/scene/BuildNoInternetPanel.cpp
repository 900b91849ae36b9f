/*
 * Builds the offline overlay, a board with an icon, a message and a settings button over a nearly
 * opaque backdrop. It sits in its own top layer and is hidden through its canvas group instead of
 * being deactivated, so the panel's node stays active while nothing is shown.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/home/NoInternetPanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {

NoInternetPanel& BuildNoInternetPanel(Node& canvas) {
  Node& node = AddRect(canvas, "NoInternetPanel", kFillParent);
  NoInternetPanel& panel = node.AddComponent<NoInternetPanel>();
  panel._timeToCheckNetwork = 3;
  // Above every other layer, and idle: invisible and letting every tap through.
  node.AddComponent<CanvasOverride>().sortingOrder = 30000;
  // The three group settings belong together. Alpha 0 only hides the overlay; without
  // blocksRaycasts off, the full-screen backdrop below, a raycast target, would swallow the taps
  // meant for the game. Showing the panel means turning all three back.
  panel._group = &node.AddComponent<CanvasGroup>();
  panel._group->alpha = 0;
  panel._group->interactable = false;
  panel._group->blocksRaycasts = false;

  AddImage(AddRect(node, "background", kFillParent),
           {.sprite = LoadSprite("ui/backdrop"), .color = Hex(0xFFFFFF, 0.9f), .raycastTarget = true});
  Node& board = AddBoard(node, "board", {.size = {900, 940}});
  constexpr Vec2 kTop{0.5f, 0};
  AddImage(AddRect(board, "icon", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 230}, .size = {220, 220}}),
           {.sprite = LoadSprite("ui/icon_wifi_off"), .preserveAspect = true});
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 420}, .size = {720, 110}}),
          {.localizationKey = "No Internet", .style = TitleStyle(72, palette::kLilacDeep)});
  AddText(AddRect(board, "text", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 560}, .size = {700, 150}}),
          {.localizationKey = "Please check your connection. Your outfits are waiting for you!",
           .style = BodyStyle(42)});
  // The sprite's borders read left, top, right, bottom. The button hangs from the board's bottom
  // edge, its centre 170 above it.
  panel._connectBtn = &AddButton(
      board, "_connectBtn", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -170}, .size = {440, 136}},
      {.sprite = SlicedSprite("ui/button_mint", {64, 40, 64, 48}),
       .labelKey = "Settings",
       .labelOutline = palette::kMintDeep});
  return panel;
}

}  // namespace glimmora
