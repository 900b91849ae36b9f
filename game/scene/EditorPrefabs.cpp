/*
 * Registers the prefabs for the editor's grid cells and colour swatches under the paths that other
 * code uses to ask for them. Each builder receives a bare root node, gives it a size, a button and
 * a hover effect, then adds the component that drives the cell and points its fields at the parts.
 * Parts that depend on the state of a cell, such as the selection, the badges and the markers, are
 * built hidden and wait for that component to show them. Register these before anything requests
 * the paths.
 */
#include "game/scene/EditorPrefabs.h"

#include "engine/core/PrefabLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/avatar/ClockItem.h"
#include "game/avatar/DataItemManager.h"
#include "game/editor/ButtonColor.h"
#include "game/editor/ButtonItem.h"
#include "game/editor/ButtonNone.h"
#include "game/effects/HoverButton.h"
#include "game/scene/Palette.h"
#include "game/scene/UiBuilder.h"

namespace glimmora {
namespace {

constexpr Vec2 kItemCell{184, 184};
constexpr SpriteBorder kTileBorder{48, 48, 48, 48};

UiImage& AddSliced(Node& parent, std::string name, const RectSpec& rect, std::string_view sprite,
                   SpriteBorder border, bool shown = true) {
  // Pass `shown` as false for a part that marks a state, so a fresh cell does not show it.
  Node& node = AddRect(parent, std::move(name), rect);
  node.SetActive(shown);
  return AddImage(node, {.sprite = SlicedSprite(sprite, border), .type = UiImage::Type::Sliced});
}

// The item cell, shared by the piece and the no-piece buttons: a tile that slides in on its
// spring, with the icon, the selected state, the markers and the price badge.
template <class T>
T& BuildItemButton(Node& root) {
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.sizeDelta = kItemCell;
  // Everything visible hangs on this frame, not on the root. The frame can then move on its own
  // while the root keeps its place in the grid.
  Node& frame = AddRect(root, "frameButton", kFillParent);
  UiImage& tile = AddSliced(frame, "tile", kFillParent, "ui/item_tile", kTileBorder);
  // The root has the button but no image of its own, so the tile has to take the presses. Without
  // this the cell could not be tapped.
  tile.raycastTarget = true;
  Button& button = root.AddComponent<Button>();
  button.targetGraphic = &tile;
  button.pressedColor = {0.9f, 0.86f, 0.93f, 1};
  root.AddComponent<HoverButton>();
  // T must have all the fields filled in below, under the same names. A field added for one kind
  // of button is therefore needed in both, unless it is set in the registration as for the
  // no-piece button.
  T& item = root.AddComponent<T>();
  item.frameButton = frame.GetComponent<RectTransform>();
  item.frameClickButton = &AddSliced(frame, "frameClickButton", kFillParent, "ui/item_selected", kTileBorder, false);
  // No sprite is set here, as the picture differs from cell to cell. At 150 it leaves 17 free on
  // each side of the 184 cell.
  item.spriteItem = &AddImage(AddRect(frame, "spriteItem", {.size = {150, 150}}), {.preserveAspect = true});
  item.rim = &AddSliced(frame, "rim", kFillParent, "ui/item_rim", kTileBorder);
  item.rimPick = &AddSliced(frame, "rimPick", kFillParent, "ui/item_rim_pick", kTileBorder, false);

  constexpr Vec2 kBottom{0.5f, 1};
  // Centred 22 above the bottom edge and 58 high, the badge hangs 7 below the cell. The spacing
  // between rows has to allow for that.
  Node& badge = AddRect(frame, "gemAds", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -22}, .size = {150, 58}});
  AddImage(badge, {.sprite = SlicedSprite("ui/badge_price", {28, 28, 28, 28}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(badge, "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {30, -2}, .size = {46, 46}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  item.textPrice = &AddText(AddRect(badge, "textPrice", {.position = {18, -3}, .size = {96, 50}}),
                            {.style = TitleStyle(36, palette::kPlum)});
  badge.SetActive(false);
  item.gemAds = &badge;

  Node& hint = AddRect(frame, "hint", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {30, 30}, .size = {60, 60}});
  AddImage(hint, {.sprite = LoadSprite("ui/icon_hint"), .preserveAspect = true});
  hint.SetActive(false);
  item.hint = &hint;

  Node& fresh = AddRect(frame, "newIcon", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-40, 22}, .size = {88, 50}});
  AddImage(fresh, {.sprite = LoadSprite("ui/badge_new"), .preserveAspect = true});
  AddText(AddRect(fresh, "text", kFillParent), {.localizationKey = "NEW", .style = TitleStyle(26, palette::kMintDeep)});
  fresh.SetActive(false);
  item.newIcon = &fresh;

  // The clock takes the same spot as the price badge, so only one of the two should be shown at a
  // time.
  Node& clock = AddRect(frame, "clockItem", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -22}, .size = {160, 50}});
  AddImage(clock, {.sprite = SlicedSprite("ui/badge_price", {28, 28, 28, 28}), .type = UiImage::Type::Sliced});
  ClockItem& clockItem = clock.AddComponent<ClockItem>();
  clockItem.textRemain = &AddText(AddRect(clock, "textRemain", kFillParent), {.style = TitleStyle(30, palette::kPlum)});
  clock.SetActive(false);
  // This field points to the component, while the badge, hint and new marker fields point to
  // nodes. To show the clock, go through the component's node.
  item.clockItem = &clockItem;
  return item;
}

void BuildSwatch(Node& root) {
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.sizeDelta = {100, 100};
  // The disc is both the colour sample and the target for presses, since the root has no image.
  UiImage& disc = AddImage(AddRect(root, "swatch", {.size = {88, 88}}),
                           {.sprite = LoadSprite("ui/swatch_disc"), .raycastTarget = true});
  Button& button = root.AddComponent<Button>();
  button.targetGraphic = &disc;
  root.AddComponent<HoverButton>();
  ButtonColor& swatch = root.AddComponent<ButtonColor>();
  swatch.swatch = &disc;
  // The ring is 108 wide, 10 beyond the disc on each side and 4 beyond the 100 wide root, so
  // neighbouring swatches need at least 8 between them to keep two rings apart.
  Node& ring = AddRect(root, "frameClicking", {.size = {108, 108}});
  AddImage(ring, {.sprite = LoadSprite("ui/swatch_ring")});
  ring.SetActive(false);
  swatch.frameClicking = &ring;
  Node& noColour = AddRect(root, "notIcon", {.size = {56, 56}});
  AddImage(noColour, {.sprite = LoadSprite("ui/icon_no_colour"), .preserveAspect = true});
  noColour.SetActive(false);
  swatch.notIcon = &noColour;
}

}  // namespace

void RegisterEditorPrefabs() {
  PrefabLibrary::Register(DataItemManager::kButtonItemPath,
                          Prefab("Button_Item", [](Node& root) { BuildItemButton<ButtonItem>(root); }));
  PrefabLibrary::Register(kButtonNonePath, Prefab("Button_None", [](Node& root) {
                            // The no-piece cell starts as a normal item cell and then gets a fixed
                            // icon, reduced from 150 to 110. This has to come after
                            // BuildItemButton, which creates the picture and sets spriteItem.
                            ButtonNone& none = BuildItemButton<ButtonNone>(root);
                            none.spriteItem->sprite = LoadSprite("ui/icon_none");
                            none.spriteItem->GetNode().GetComponent<RectTransform>()->sizeDelta = {110, 110};
                          }));
  PrefabLibrary::Register(kButtonColorPath, Prefab("Button_Color", BuildSwatch));
}

}  // namespace glimmora
