/*
 * Builds the profile popup: the current avatar in a ring, the name field, and a scrolling grid of
 * avatars to choose from. BuildPopup supplies the frame and the board, and everything else is laid
 * out on that board and handed to InforPanel through its fields. The grid starts with two fixed
 * cells, the plus button and the default avatar; the other choices come from a prefab that
 * BuildChoice fills in. AddRims gives the default cell and the prefab cells the same pair of rims,
 * so selection looks alike on both.
 */
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "game/effects/HoverButton.h"
#include "game/home/DataUser.h"
#include "game/home/InforPanel.h"
#include "game/home/ItemAvatar.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kChoice{180, 180};
constexpr Vec2 kTop{0.5f, 0};

// A round picture with its normal and its selected rim.
void AddRims(Node& node, Node** rim, Node** rimClick) {
  // Both rims have the same size and place; the faint one (alpha 0.55) is the normal state, and
  // the full-strength one starts hidden because nothing is picked yet.
  Node& normal = AddRect(node, "rim", {.size = {200, 200}});
  AddImage(normal, {.sprite = LoadSprite("ui/avatar_ring"), .color = Hex(0xFFFFFF, 0.55f)});
  Node& picked = AddRect(node, "rimClick", {.size = {200, 200}});
  AddImage(picked, {.sprite = LoadSprite("ui/avatar_ring")});
  picked.SetActive(false);
  // A caller with no use for the normal rim passes null for it, as the default cell does. rimClick
  // is written without a check and must not be null.
  if (rim) *rim = &normal;
  *rimClick = &picked;
}

// Fills the root of one avatar cell. The root gets its own RectTransform here, sized kChoice to
// match the grid's cells, and the disc serves as both the tap area and the button's target
// graphic.
void BuildChoice(Node& root) {
  root.AddComponent<RectTransform>().sizeDelta = kChoice;
  UiImage& disc = AddImage(root, {.sprite = LoadSprite("ui/circle_mask"), .raycastTarget = true});
  Button& button = root.AddComponent<Button>();
  button.targetGraphic = &disc;
  root.AddComponent<HoverButton>();
  ItemAvatar& item = root.AddComponent<ItemAvatar>();
  item.imageAvatar = &AddImage(AddRect(root, "imageAvatar", {.size = {150, 150}}),
                               {.sprite = LoadSprite("Avatar/avatar"), .preserveAspect = true});
  AddRims(root, &item.rim, &item.rimClick);
}

}  // namespace

void BuildInforPanel(Node& canvas) {
  // Static because the popup keeps a pointer to it after this function returns; an automatic
  // variable would leave _itemAvatar dangling.
  static const Prefab choiceTemplate("ItemAvatar", BuildChoice);
  InforPanel& popup = BuildPopup<InforPanel>(canvas, "InforPanel", {.size = {940, 1480}}, true);
  Node& board = *popup.board;
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 130}, .size = {720, 110}}),
          {.localizationKey = "Profile", .style = TitleStyle(70, palette::kPinkDeep)});
  popup._avatarDefault = LoadSprite("Avatar/avatar");
  Node& current = AddRect(board, "current", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 340}, .size = {250, 250}});
  AddImage(current, {.sprite = LoadSprite("ui/circle_mask")});
  popup._curAvatar = &AddImage(AddRect(current, "_curAvatar", {.size = {214, 214}}), {.preserveAspect = true});
  AddImage(AddRect(current, "ring", {.size = {290, 290}}), {.sprite = LoadSprite("ui/avatar_ring")});
  popup.inputField = &AddTextField(board, "inputField", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 540}, .size = {620, 100}}, 46, DataUser::kNameLimit);
  AddImage(AddRect(popup.inputField->GetNode(), "pencil", {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {40, -4}, .size = {70, 70}}),
           {.sprite = LoadSprite("ui/icon_pencil"), .preserveAspect = true});

  // The anchors stretch over the board, so the size is a difference: 940 - 80 = 860 wide and 1480
  // - 880 = 600 high. Less the side padding, 820 is left, room for four cells (4 × 180 + 3 × 24 =
  // 792).
  GridLayout& grid = AddScrollGrid(board, "choices", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 340}, .size = {-80, -880}},
                                   {.cellSize = kChoice, .spacing = {24, 24}, .padding = {.left = 20, .top = 16, .right = 20, .bottom = 40}},
                                   "_content");
  Node& content = grid.GetNode();
  popup._content = &content;
  popup._itemAvatar = &choiceTemplate;

  popup.buttonNew = &AddButton(content, "buttonNew", {.size = kChoice}, {.sprite = LoadSprite("ui/button_round")});
  AddImage(AddRect(popup.buttonNew->GetNode(), "icon", {.position = {0, -6}, .size = {90, 90}}),
           {.sprite = LoadSprite("ui/icon_plus"), .preserveAspect = true});
  popup._itemDefault = &AddButton(content, "_itemDefault", {.size = kChoice}, {.sprite = LoadSprite("ui/circle_mask")});
  AddImage(AddRect(popup._itemDefault->GetNode(), "picture", {.size = {150, 150}}), {.sprite = popup._avatarDefault, .preserveAspect = true});
  AddRims(popup._itemDefault->GetNode(), nullptr, &popup._rimClickDefault);
  // Both fixed cells must exist before this call, which takes their nodes.
  popup.choices = &AddRecyclingGrid(grid, popup.buttonNew->GetNode(), &popup._itemDefault->GetNode());

  popup.buttonX = &AddButton(board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                             {.sprite = LoadSprite("ui/button_close")});
}

}  // namespace glimmora
