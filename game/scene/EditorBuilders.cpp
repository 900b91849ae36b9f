/*
 * Builds shared interface pieces as trees of nodes, then stores pointers to the parts in the
 * component that will drive them. Each popup starts from BuildPopup and hangs its content on the
 * board that call provides. The scroll grid is made in two steps: AddScrollGrid creates the scroll
 * view and its content, and AddRecyclingGrid then relies on that parent and child arrangement. No
 * click handlers are attached here, so buttons do nothing until other code connects them.
 */
#include "game/scene/EditorBuilders.h"

#include "engine/assets/AssetLoader.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/UiText.h"
#include "game/avatar/BoxGem.h"
#include "game/avatar/Character.h"
#include "game/editor/PopUpBuyItem.h"
#include "game/editor/YesNoPopUp.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

// One border slices the pink, mint and lilac pills, so a change here affects the buttons of all
// three colours.
constexpr SpriteBorder kPillBorder{64, 40, 64, 48};
// Anchor y runs downwards, so a positive offset from kTop and a negative one from kBottom both
// lead into the board.
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};

}  // namespace

void DressCharacterView(Character& character, float scale) {
  // Adds a new view on every call, so call it once for each character.
  SkeletonView& view = character.GetNode().AddComponent<SkeletonView>();
  view.skeletonScale = scale;
  character.skeletonView = &view;
  // When the record can't be loaded, the character keeps the default items it already had.
  if (auto defaults = AssetLoader::Main().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kDefaultOutfitPath)) {
    character.dataItemsDefault = std::move(*defaults);
  }
}

GridLayout& AddScrollGrid(Node& parent, std::string name, const RectSpec& rect, const GridSpec& cells,
                          std::string contentName) {
  // The grid sits on the content node, while `name` and `rect` belong to its parent, the scroll
  // view. To move or hide the whole list, work on the parent of the returned grid's node.
  GridLayout& grid = AddScrollContent<GridLayout>(AddRect(parent, std::move(name), rect), false, std::move(contentName));
  grid.cellSize = cells.cellSize;
  grid.spacing = cells.spacing;
  grid.padding = cells.padding;
  return grid;
}

RecyclingGrid& AddRecyclingGrid(GridLayout& grid, Node& leading, Node* trailing) {
  RecyclingGrid& cells = grid.GetNode().AddComponent<RecyclingGrid>();
  cells.grid = &grid;
  // This holds only for a grid built by AddScrollGrid: the grid's node must have a parent, and the
  // scroll view must be on that parent. The parent is used without a null check.
  cells.scrollView = grid.GetNode().Parent()->GetComponent<ScrollView>();
  cells.leading = &leading;
  cells.trailing = trailing;
  return cells;
}

BoxGem& AddBoxGem(Node& parent, const RectSpec& rect) {
  Node& node = AddRect(parent, "BoxGem", rect);
  AddImage(node, {.sprite = SlicedSprite("ui/setting_row", {60, 50, 60, 56}), .type = UiImage::Type::Sliced});
  BoxGem& box = node.AddComponent<BoxGem>();
  box.iconGem = &AddImage(
      AddRect(node, "iconGem", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {52, -4}, .size = {86, 86}}),
      {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  // The text stretches with the pill. In a pill 300 wide it is 190 wide and runs from 95 to 285,
  // starting just where the icon (9 to 95) ends. No string is set here, since the total is not
  // known yet.
  box.textGem = &AddText(
      AddRect(node, "textGem", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {40, -6}, .size = {-110, -20}}),
      {.style = TitleStyle(54, palette::kLilacDeep)});
  return box;
}

Button& AddRoundIconButton(Node& parent, std::string name, const RectSpec& rect, std::string_view icon) {
  Button& button = AddButton(parent, std::move(name), rect, {.sprite = LoadSprite("ui/button_round")});
  // The icon takes 56% of the button, so a button of 150 gets an icon of 84. This reads the size
  // from `rect`, so pass a real size: a rect stretched by its anchors with size 0 would get an
  // icon of size 0.
  AddImage(AddRect(button.GetNode(), "icon", {.position = {0, -6}, .size = {rect.size.x * 0.56f, rect.size.y * 0.56f}}),
           {.sprite = LoadSprite(icon), .preserveAspect = true});
  return button;
}

Button& AddPillButton(Node& parent, std::string name, const RectSpec& rect, std::string labelKey) {
  return AddButton(parent, std::move(name), rect,
                   {.sprite = SlicedSprite("ui/button_pink", kPillBorder),
                    .labelKey = std::move(labelKey),
                    .labelOutline = palette::kPinkDeep});
}

PopUpBuyItem& BuildPopUpBuyItem(Node& parent) {
  PopUpBuyItem& popup = BuildPopup<PopUpBuyItem>(parent, "PopUpBuyItem", {.size = {900, 860}}, true);
  Node& board = *popup.board;
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 150}, .size = {720, 110}}),
          {.localizationKey = "Unlock this piece", .style = TitleStyle(70, palette::kPinkDeep)});
  AddImage(AddRect(board, "iconGem", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 300}, .size = {150, 150}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  popup.textCost = &AddText(AddRect(board, "textCost", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 440}, .size = {720, 90}}),
                            {.style = BodyStyle(44)});
  // The two buttons mirror each other around the centre: 340 wide at -190 and 190, they leave a
  // gap of 40 and stay 90 inside the board's sides.
  popup.buttonBuy = &AddButton(board, "buttonBuy", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-190, -180}, .size = {340, 140}},
                               {.sprite = SlicedSprite("ui/button_pink", kPillBorder)});
  AddImage(AddRect(popup.buttonBuy->GetNode(), "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {70, -8}, .size = {70, 70}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  // The label is a separate text instead of the button's own, to leave room for the gem. Measured
  // from the button's centre, the gem ends at -65 and the text starts at -53. It is kept in a
  // field because its string is not set here, unlike the fixed "Free" on the other button.
  popup.textButtonBuy = &AddText(AddRect(popup.buttonBuy->GetNode(), "textButtonBuy", {.position = {52, -8}, .size = {210, 100}}),
                                 {.style = TitleStyle(50, palette::kPinkDeep)});
  popup.buttonWatchAds = &AddButton(board, "buttonWatchAds", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {190, -180}, .size = {340, 140}},
                                    {.sprite = SlicedSprite("ui/button_mint", kPillBorder)});
  AddImage(AddRect(popup.buttonWatchAds->GetNode(), "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {70, -8}, .size = {64, 64}}),
           {.sprite = LoadSprite("ui/icon_video"), .preserveAspect = true});
  AddText(AddRect(popup.buttonWatchAds->GetNode(), "text", {.position = {36, -8}, .size = {220, 100}}),
          {.localizationKey = "Free", .style = TitleStyle(50, palette::kMintDeep)});
  // Its centre is 80 in from the top right corner, so the 112 wide button stays 24 inside the
  // board.
  popup.buttonExit = &AddButton(board, "buttonExit", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                                {.sprite = LoadSprite("ui/button_close")});
  return popup;
}

YesNoPopUp& BuildYesNoPopUp(Node& parent, std::string questionKey) {
  YesNoPopUp& popup = BuildPopup<YesNoPopUp>(parent, "YesNoPopUp", {.size = {880, 640}}, true);
  // The backdrop catches the taps around the board.
  popup.buttonBG = &popup.blackBG->GetNode().AddComponent<Button>();
  // The backdrop should not look like a button, so a press must not tint it.
  popup.buttonBG->tintTransition = false;
  Node& board = *popup.board;
  // The question spans 100 to 340 from the top of the board, and the buttons start at 422, so a
  // longer translation has to fit in those 240 units.
  AddText(AddRect(board, "text", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 220}, .size = {720, 240}}),
          {.localizationKey = std::move(questionKey), .style = TitleStyle(60, palette::kLilacDeep)});
  popup.buttonNo = &AddButton(board, "buttonNo", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-180, -150}, .size = {320, 136}},
                              {.sprite = SlicedSprite("ui/button_lilac", kPillBorder), .labelKey = "No", .labelOutline = palette::kLilacDeep});
  popup.buttonYes = &AddButton(board, "buttonYes", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {180, -150}, .size = {320, 136}},
                               {.sprite = SlicedSprite("ui/button_pink", kPillBorder), .labelKey = "Yes", .labelOutline = palette::kPinkDeep});
  return popup;
}

}  // namespace glimmora
