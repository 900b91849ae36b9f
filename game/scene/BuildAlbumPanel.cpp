/*
 * Builds the node tree of the album screen and its archive popup, and hands the controls to
 * AlbumPanel and ArchiveAvatarPanel through their pointers. BuildTile describes a single tile and
 * is wrapped in a Prefab that the panel receives as its template. The create button is a child of
 * the same scrolling grid, sized like a tile. The finished screen is left hidden.
 */
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiText.h"
#include "game/album/AlbumManager.h"
#include "game/album/AlbumPanel.h"
#include "game/album/ArchiveAvatarPanel.h"
#include "game/album/ItemAlbum.h"
#include "game/effects/HoverButton.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

// Shared by the tile, the grid cell and the create button, so that all three line up.
constexpr Vec2 kTile{300, 420};
// Anchors are fractions of the parent with y running downwards: at kTop a positive y offset moves
// down into the parent, and at kBottom a negative one moves up into it.
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr SpriteBorder kCardBorder{48, 48, 48, 48};

// A tile of the album grid: the preview on a card with the name below it.
void BuildTile(Node& root) {
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.sizeDelta = kTile;
  // The card is both the raycast target and the button's graphic, so a press on the tile's face
  // reaches the button.
  UiImage& card = AddImage(root, {.sprite = SlicedSprite("ui/album_card", kCardBorder), .type = UiImage::Type::Sliced, .raycastTarget = true});
  Button& button = root.AddComponent<Button>();
  button.targetGraphic = &card;
  root.AddComponent<HoverButton>();
  ItemAlbum& tile = root.AddComponent<ItemAlbum>();
  // Hung by its top edge, the picture spans 22 to 334 of the tile's 420 units, which leaves 86
  // below it for the name. Its width of 256 leaves 22 on either side.
  tile.imageAvatar = &AddImage(AddRect(root, "imageAvatar", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 22}, .size = {256, 312}}),
                               {.sprite = LoadSprite("Avatar/avatar"), .preserveAspect = true});
  tile.nameItem = &AddText(AddRect(root, "nameItem", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -44}, .size = {270, 60}}),
                           {.style = BodyStyle(34)});
}

ArchiveAvatarPanel& BuildArchivePopup(Node& parent) {
  ArchiveAvatarPanel& popup = BuildPopup<ArchiveAvatarPanel>(parent, "ArchiveAvatarPanel", {.size = {900, 1400}}, true);
  Node& board = *popup.board;
  // No sprite is given here; whichever one is set later is fitted into 560 by 820 without
  // distortion.
  popup.imageAvatar = &AddImage(AddRect(board, "imageAvatar", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 110}, .size = {560, 820}}),
                                {.preserveAspect = true});
  // The limit comes from AlbumManager, so the field and the manager share one value.
  popup.inputField = &AddTextField(board, "inputField", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 1000}, .size = {640, 100}}, 46, AlbumManager::kNameLimit);
  // A child of the field, so it moves with it; the anchor is the middle of the field's right edge
  // and the offset puts it 40 units beyond.
  AddImage(AddRect(popup.inputField->GetNode(), "pencil", {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {40, -4}, .size = {70, 70}}),
           {.sprite = LoadSprite("ui/icon_pencil"), .preserveAspect = true});
  // Delete, camera and wear sit in one row 170 units above the board's bottom edge, at x -280, 280
  // and 0. Widening the middle pill eats into the gaps beside it.
  popup.buttonDelete = &AddRoundIconButton(board, "buttonDelete", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-280, -170}, .size = {160, 160}}, "ui/icon_trash");
  popup.buttonSaveAvatar = &AddRoundIconButton(board, "buttonSaveAvatar", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {280, -170}, .size = {160, 160}}, "ui/icon_camera");
  popup.buttonApplyAvatar = &AddPillButton(board, "buttonApplyAvatar", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -170}, .size = {330, 140}}, "Wear");
  popup.buttonExit = &AddButton(board, "buttonExit", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                                {.sprite = LoadSprite("ui/button_close")});
  return popup;
}

}  // namespace

void BuildAlbumPanel(Node& canvas) {
  // Static because the panel keeps a pointer to it after this function returns; a local one would
  // leave that pointer dangling.
  static const Prefab tileTemplate("ItemAlbum", BuildTile);
  Node& node = AddRect(canvas, "AlbumPanel", kFillParent);
  AlbumPanel& panel = node.AddComponent<AlbumPanel>();
  // Fills the screen and takes presses, so those that miss a control stop here.
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_album"), .raycastTarget = true});
  Node& ribbon = AddRect(node, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 120}, .size = {620, 150}});
  AddImage(ribbon, {.sprite = SlicedSprite("ui/header_ribbon", {80, 48, 80, 48}), .type = UiImage::Type::Sliced});
  AddText(AddRect(ribbon, "text", {.position = {0, -10}, .size = {520, 110}}), {.localizationKey = "Album", .style = TitleStyle(70, palette::kPinkDeep)});
  panel.buttonHome = &AddRoundIconButton(node, "buttonHome", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 120}, .size = {140, 140}}, "ui/icon_home");

  // The anchors stretch over the whole screen, so the size is relative to it: 260 units shorter
  // and moved down by 130, which keeps the top 260 free for the title and home button. Three tiles
  // fill a width of exactly 1080: 54 + 3 × 300 + 2 × 36 + 54.
  GridLayout& grid = AddScrollGrid(node, "scrollView", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 130}, .size = {0, -260}},
                                   {.cellSize = kTile, .spacing = {36, 40}, .padding = {.left = 54, .top = 20, .right = 54, .bottom = 80}},
                                   "_content");
  // Where the width is not a whole number of tiles (a phone longer than 9:16, a tablet), the
  // rows stay centred rather than leaving the room on one side.
  grid.childAlignment = ChildAlignment::UpperCenter;
  Node& content = grid.GetNode();
  panel._content = &content;
  panel._itemAlbum = &tileTemplate;

  // Has to exist before the next statement, which passes its node to the recycling grid.
  panel.buttonCreateNew = &AddButton(content, "buttonCreateNew", {.size = kTile}, {.sprite = SlicedSprite("ui/album_new", kCardBorder)});
  panel.tiles = &AddRecyclingGrid(grid, panel.buttonCreateNew->GetNode());
  AddText(AddRect(panel.buttonCreateNew->GetNode(), "text", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -60}, .size = {260, 70}}),
          {.localizationKey = "Create", .style = TitleStyle(44, palette::kPinkDeep)});
  // Parented to the album screen rather than the canvas, so hiding the screen hides the popup too.
  panel.archiveAvatarPanel = &BuildArchivePopup(node);
  // Hidden last, once everything is wired; the screen has to be activated before it shows.
  node.SetActive(false);
}

}  // namespace glimmora
