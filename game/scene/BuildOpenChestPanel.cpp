/*
 * Builds the key-chest screen: the best reward in its frame, the grid of chests, and the buttons
 * for more keys and for leaving. BuildItemChest makes each chest as a button that carries its
 * closed and open faces, a skeleton and two hidden rewards, a gem amount and an item picture. The
 * shared ChestArt dresses the skeletons. The reward pictures get no sprite here, and the whole
 * screen is left inactive for its caller.
 */
#include "game/scene/BuildOpenChestPanel.h"

#include <string>

#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/scene/ChestArt.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryWidgets.h"
#include "game/story/ItemChest.h"
#include "game/story/OpenChestController.h"
#include "game/story/OpenChestPanel.h"

namespace glimmora {
namespace {

constexpr float kTile = 260;
// A pitch of 290 with tiles of 260 leaves a gap of 30 between chests.
constexpr float kPitch = 290;
constexpr float kGridTop = -10;  // the first row's centre, from the screen's middle

void BuildItemChest(Node& parent, int index, const ChestArt& art) {
  // Chests fill the grid row by row. Index 5 gives row 1 and column 2, so x = (2 - 1) × 290 = 290
  // and y = -10 + 1 × 290 = 280; its name counts from 1, ItemChest_6.
  const int row = index / 3;
  const int column = index % 3;
  const Sprite* closed = LoadSprite("Story/ui/chest_tile");
  Button& button = AddButton(parent, "ItemChest_" + std::to_string(index + 1),
                             {.position = {(static_cast<float>(column) - 1) * kPitch, kGridTop + static_cast<float>(row) * kPitch},
                              .size = {kTile, kTile}},
                             {.sprite = closed});
  button.tintTransition = false;  // an opened chest shows its open face, not a greyed one
  Node& node = button.GetNode();
  ItemChest& chest = node.AddComponent<ItemChest>();
  chest.spriteDefault = closed;
  chest.spriteUnlock = LoadSprite("Story/ui/chest_tile_open");
  SkeletonView& view = AddRect(node, "skeleton", {.position = {0, 6}, .size = {kTile, kTile}}).AddComponent<SkeletonView>();
  art.Dress(view, 0.5f);
  chest.skeleton = &view;

  // The gem reward is one node holding icon and amount, so a single switch shows both. It and the
  // item picture start hidden, as the chest is still closed.
  Node& gem = AddRect(node, "gem", kFillParent);
  AddImage(AddRect(gem, "iconGem", {.position = {0, -30}, .size = {120, 120}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  chest.textGem = &AddText(AddRect(gem, "textGem", {.position = {0, 68}, .size = {220, 70}}),
                           {.style = TitleStyle(54, palette::kLilacDeep)});
  gem.SetActive(false);
  chest.gem = &gem;
  chest.item = &AddImage(AddRect(node, "item", {.size = {200, 200}}), {.preserveAspect = true});
  chest.item->GetNode().SetActive(false);
}

}  // namespace

OpenChestPanel& BuildOpenChestPanel(Node& parent, const ChestArt& art) {
  Node& node = AddRect(parent, "OpenChestPanel", kFillParent);
  OpenChestPanel& panel = node.AddComponent<OpenChestPanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("Story/ui/bg_keychest"), .raycastTarget = true});

  Node& best = AddRect(node, "bestRewardFrame", {.position = {0, -370}, .size = {320, 320}});
  AddImage(best, {.sprite = LoadSprite("Story/ui/best_reward_frame"), .preserveAspect = true});
  panel.bestReward = &AddImage(AddRect(best, "bestReward", {.position = {0, 14}, .size = {230, 230}}), {.preserveAspect = true});
  panel.spriteGemReward = LoadSprite("Story/ui/gem_pile");

  Node& grid = AddRect(node, "chests", kFillParent);
  // With nine chests the last row is centred at 570 and ends at 700, just above the keys button,
  // which starts at 715. A fourth row would land on the buttons.
  for (int i = 0; i < OpenChestController::kChests; ++i) BuildItemChest(grid, i, art);

  // More keys for a video: the video icon, a key and "+3".
  Button& keys = AddVideoPillButton(node, "buttonGetKeys", {.position = {0, 780}, .size = {480, 130}}, "");
  AddImage(AddRect(keys.GetNode(), "iconKey", {.position = {10, -6}, .size = {96, 96}}),
           {.sprite = LoadSprite("Story/ui/key"), .preserveAspect = true});
  AddText(AddRect(keys.GetNode(), "textKeys", {.position = {130, -6}, .size = {160, 90}}),
          {.text = "+" + std::to_string(OpenChestController::kKeysPerVisit), .style = TitleStyle(62, palette::kPinkDeep)});
  // The keys button starts hidden on its own, apart from the screen, so activating the screen does
  // not bring it up; the "No" button does appear with it.
  keys.GetNode().SetActive(false);
  panel.buttonGetKeys = &keys;
  panel.buttonNothanks = &AddTextButton(node, "buttonNothanks", {.position = {0, 890}, .size = {380, 80}}, "No");
  node.SetActive(false);
  return panel;
}

}  // namespace glimmora
