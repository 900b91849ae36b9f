/*
 * Builds the avatar editor and the screen that creates an avatar with it. `BuildEditorBody` makes
 * the parts that editor screens share: the character, the tab strip, the item grid, the colour
 * palette, the top buttons and two popups. It returns an `EditorBody`, which the caller hands to
 * its panel through `TakeEditorBody`, keeping the submit button in a field of its own. The strip
 * is linked to the grid and the palette, and the grid to the character, so a choice can travel
 * from tab to item to avatar. Vertical offsets grow downwards.
 */
#include <array>
#include <string>

#include "engine/core/PrefabLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/BoxGem.h"
#include "game/avatar/Character.h"
#include "game/avatar/DataColorAssets.h"
#include "game/avatar/DataItemManager.h"
#include "game/editor/ButtonTypeItem.h"
#include "game/editor/CreateAvatarPanel.h"
#include "game/editor/ScrollButtonColor.h"
#include "game/editor/ScrollItem.h"
#include "game/editor/ScrollTypeItem.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/EditorPrefabs.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

// The editor's tabs in strip order, with the catalog piece whose icon the tab shows.
struct TabSpec {
  TypeItem slot;
  int iconId;
};
// The buttons are made in this order, and the first entry is the tab that opens with the screen.
// The array takes its size from the entries, so adding a tab needs no count changed, but its
// `iconId` must have a picture in the slot's icon folder.
constexpr std::array kTabs{
    TabSpec{TypeItem::skin, 2},      TabSpec{TypeItem::hair, 1},     TabSpec{TypeItem::eyeL, 0},
    TabSpec{TypeItem::eyeR, 0},      TabSpec{TypeItem::eyebrow, 0},  TabSpec{TypeItem::mouth, 1},
    TabSpec{TypeItem::nose, 0},      TabSpec{TypeItem::cheek, 0},    TabSpec{TypeItem::shirt, 1},
    TabSpec{TypeItem::accessory, 0}, TabSpec{TypeItem::glasses, 0},  TabSpec{TypeItem::earring, 0},
    TabSpec{TypeItem::necklace, 0},  TabSpec{TypeItem::facedecor, 0}, TabSpec{TypeItem::handL, 0},
    TabSpec{TypeItem::handR, 0},     TabSpec{TypeItem::wings, 0},    TabSpec{TypeItem::bgbase, 0},
    TabSpec{TypeItem::bggrad, 0},    TabSpec{TypeItem::bgstory, 0},
};

constexpr float kAvatarScale = 0.55f;  // the avatar card: 594 × 891 canvas units
constexpr float kHolderTop = 1220;     // where the tab sheet starts, from the top
constexpr float kStripHeight = 176;

ScrollTypeItem& BuildTabStrip(Node& holder) {
  Node& node = AddRect(holder, "scrollButtonType",
                       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {0, kStripHeight}});
  RowLayout& row = AddScrollContent<RowLayout>(node, true);
  row.spacing = 18;
  row.padding = {.left = 30, .top = 14, .right = 30, .bottom = 14};
  ScrollTypeItem& strip = node.AddComponent<ScrollTypeItem>();
  for (const TabSpec& spec : kTabs) {
    const std::string slot(TypeItemName(spec.slot));
    Button& button = AddButton(row.GetNode(), "ButtonTypeItem_" + slot, {.size = {148, 148}},
                               {.sprite = SlicedSprite("ui/tab_tile", {48, 48, 48, 48})});
    ButtonTypeItem& tab = button.GetNode().AddComponent<ButtonTypeItem>();
    tab.typeButton = spec.slot;
    tab.dataColor = LoadDataColor(spec.slot);
    // The flag is the reverse of the check: it is true for a slot that the manager reports as
    // having no default item.
    tab.isHaveNoneItem = !DataItemManager::CheckButtonHaveDefaultItem(spec.slot);
    const bool background = spec.slot == TypeItem::bgbase || spec.slot == TypeItem::bggrad || spec.slot == TypeItem::bgstory;
    tab.sizeSpriteItem = background ? 164 : 156;
    Node& frame = AddRect(button.GetNode(), "frameClickButton", kFillParent);
    tab.frameClickButton =
        &AddImage(frame, {.sprite = SlicedSprite("ui/tab_selected", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});
    frame.SetActive(false);
    // The path repeats the slot's name: a slot named "hair" with `iconId` 1 loads
    // "item_icon/hair/hair_1".
    tab.spriteTypeItem = &AddImage(AddRect(button.GetNode(), "spriteTypeItem", {.position = {0, -4}, .size = {112, 112}}),
                                   {.sprite = LoadSprite("item_icon/" + slot + "/" + slot + "_" + std::to_string(spec.iconId)),
                                    .preserveAspect = true});
    strip.buttonTypeItems.push_back(&tab);
  }
  // The cover is a child of the strip's outer node, not of the row, so it spreads over the whole
  // strip instead of being laid out as one more tab. While active it also catches the taps meant
  // for the tabs below it.
  Node& cover = AddRect(node, "blackScrollItem", kFillParent);
  AddImage(cover, {.color = Hex(0x2E1A3D, 0.45f), .raycastTarget = true});
  cover.SetActive(false);
  strip.blackScrollItem = &cover;
  return strip;
}

ScrollItem& BuildItemGrid(Node& holder) {
  // The rect stretches with the holder but is 176 + 24 = 200 units shorter, and its centre moves
  // down by half of that. Its top edge therefore lies 200 below the holder's top, clear of the
  // strip that ends at 16 + 176 = 192, and its bottom edge stays on the holder's.
  GridLayout& grid = AddScrollGrid(holder, "scrollItem",
                                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, (kStripHeight + 24) / 2}, .size = {0, -(kStripHeight + 24)}},
                                   {.cellSize = {184, 184}, .spacing = {16, 20}, .padding = {.left = 36, .top = 12, .right = 36, .bottom = 80}});
  // The component goes on the parent of the grid's node, so the rect later stored in
  // `body.scrollItem` is that outer one and not the grid's own.
  ScrollItem& items = grid.GetNode().Parent()->AddComponent<ScrollItem>();
  items.gridLayoutItem = &grid;
  items.buttonItem = PrefabLibrary::Find(DataItemManager::kButtonItemPath);
  items.buttonNone = PrefabLibrary::Find(kButtonNonePath);
  items.timeDelayEffect = 0.025f;
  return items;
}

ScrollButtonColor& BuildPalette(Node& parent) {
  // Floats over the foot of the avatar card, just above the tab sheet.
  constexpr Vec2 kTop{0.5f, 0};
  // With its centre at 1220 - 68 = 1152 and a height of 124, the palette covers 1090 to 1214 and
  // ends 6 units above the sheet. Change the height and the 68 together to keep that gap.
  Node& node = AddRect(parent, "scrollButtonColor",
                       {.anchorMin = kTop, .anchorMax = kTop, .position = {0, kHolderTop - 68}, .size = {900, 124}});
  AddImage(node, {.sprite = SlicedSprite("ui/setting_row", {60, 50, 60, 56}), .type = UiImage::Type::Sliced});
  RowLayout& row = AddScrollContent<RowLayout>(node, true);
  row.spacing = 10;
  row.padding = {.left = 18, .top = 12, .right = 18, .bottom = 12};
  ScrollButtonColor& palette = node.AddComponent<ScrollButtonColor>();
  palette.rect = node.GetComponent<RectTransform>();
  palette.navButtonColor = &row;
  palette.navButtonGroup = &row.GetNode().AddComponent<CanvasGroup>();
  palette.buttonColor = PrefabLibrary::Find(kButtonColorPath);
  node.SetActive(false);
  return palette;
}

}  // namespace

// `submitName` becomes the name of the submit button's node, so screens that share this body can
// each name theirs. `leaveQuestionKey` is the question of the yes/no popup.
EditorBody BuildEditorBody(Node& node, std::string submitName, std::string leaveQuestionKey) {
  EditorBody body;
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_editor"), .raycastTarget = true});

  constexpr Vec2 kTop{0.5f, 0};
  const Vec2 card{AvatarArt::kArtboardWidth * kAvatarScale, AvatarArt::kArtboardHeight * kAvatarScale};
  Node& spot = AddRect(node, "posSpawnCharacter", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 190}, .size = card});
  // The mask cuts off whatever part of the character reaches beyond the card.
  spot.AddComponent<RectMask>();
  body.posSpawnCharacter = spot.GetComponent<RectTransform>();
  body.character = &AddCharacter<Character>(spot, "character", kAvatarScale);
  // The frame is a sibling of the spot, because inside it the mask would clip the border. It
  // starts 20 units higher and is 40 larger both ways, which leaves a rim of 20 on all sides.
  AddImage(AddRect(node, "frameAvatar", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 170}, .size = {card.x + 40, card.y + 40}}),
           {.sprite = SlicedSprite("ui/frame_avatar", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});

  // The buttons, the gem box, the sheet and the palette hang from this group, while the
  // background, the avatar and its frame stay outside it. Fading the group thus leaves the avatar
  // in view.
  Node& controls = AddRect(node, "groupCreateAvatar", kFillParent);
  body.groupCreateAvatar = &controls.AddComponent<CanvasGroup>();
  body.buttonBack = &AddRoundIconButton(controls, "buttonBack", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 100}, .size = {140, 140}}, "ui/icon_back");
  body.buttonSubmit = &AddPillButton(controls, std::move(submitName), {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-150, 100}, .size = {250, 124}}, "Done");
  BoxGem& gems = AddBoxGem(controls, {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 100}, .size = {300, 104}});
  body.canvasGem = &gems.GetNode().AddComponent<CanvasOverride>();
  // With the override off, the gem box is drawn in the panel's normal order until other code turns
  // it on.
  body.canvasGem->overrideSorting = false;

  // Half of 1220 as offset and -1220 as height make the holder run from 1220 below the top to the
  // bottom edge, however tall the screen is.
  Node& holder = AddRect(controls, "UIHolder", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, kHolderTop / 2}, .size = {0, -kHolderTop}});
  body.UIHolder = holder.GetComponent<RectTransform>();
  AddImage(AddRect(holder, "sheet", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 30}, .size = {0, 60}}),
           {.sprite = SlicedSprite("ui/panel_strip", {48, 48, 48, 48}), .type = UiImage::Type::Sliced, .raycastTarget = true});
  // The grid comes first: showing the screen opens the strip's first tab, which fills the grid,
  // so the grid must already be showing by then.
  ScrollItem& items = BuildItemGrid(holder);
  ScrollTypeItem& strip = BuildTabStrip(holder);
  // The palette belongs to `controls` and not to the holder, so moving the holder does not carry
  // it along.
  ScrollButtonColor& palette = BuildPalette(controls);
  body.scrollButtonType = strip.GetNode().GetComponent<RectTransform>();
  body.scrollItem = items.GetNode().GetComponent<RectTransform>();
  strip.iScrollItem = &items;
  strip.iScrollButtonColor = &palette;
  items.iCharacter = body.character;
  body.controls = &controls;

  // The popups are made last and outside `controls`, so they lie over the editor and do not fade
  // with its group.
  items.popUpBuyItem = &BuildPopUpBuyItem(node);
  body.yesNoPopup = &BuildYesNoPopUp(node, std::move(leaveQuestionKey));
  return body;
}

void BuildCreateAvatarPanel(Node& canvas) {
  Node& node = AddRect(canvas, "CreateAvatarPanel", kFillParent);
  CreateAvatarPanel& panel = node.AddComponent<CreateAvatarPanel>();
  const EditorBody body = BuildEditorBody(node, "buttonSubmit", "Leave without saving your avatar?");
  TakeEditorBody(panel, body);
  panel.buttonSubmit = body.buttonSubmit;
  panel.saveAvatarPanel = &BuildSaveAvatarPanel(node);
  node.SetActive(false);
}

}  // namespace glimmora
