/*
 * Builds the daily reward popup: a ribbon title, a tile for each day and a claim button in two
 * versions. `BuildItemDay` stacks all the faces and marks a day can need in one tile and stores
 * them in its `ItemDay`, leaving it to other code to show those that fit the day's state. The
 * tiles go into `ListItemDay` in day order, so day 1 is at index 0.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiParticles.h"
#include "game/home/DailyReward.h"
#include "game/home/DailyRewardManager.h"
#include "game/home/ItemDay.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr SpriteBorder kTileBorder{48, 48, 48, 48};
constexpr Vec2 kTile{270, 330};
// Both pitches leave 25 units between tiles: 295 - 270 across and 355 - 330 down.
constexpr float kPitch = 295;
constexpr float kFirstRow = 370;  // the first row's centre, from the board's top
constexpr float kRowPitch = 355;

const Sprite* TileSprite(std::string_view name) { return SlicedSprite(std::string("ui/daily/") + std::string(name), kTileBorder); }

// The face fills its parent and is sliced, so the same sprite suits the small tiles and the wide
// one without stretched corners.
UiImage& AddFill(Node& parent, std::string name, std::string_view sprite) {
  return AddImage(AddRect(parent, std::move(name), kFillParent), {.sprite = TileSprite(sprite), .type = UiImage::Type::Sliced});
}

// Day `day` (from 1) at `position` from the board's top, `size` big: the card, today's and the
// missed day's faces over it, the label, the picture, the tick, the video badge and sparkles.
ItemDay& BuildItemDay(Node& board, int day, Vec2 position, Vec2 size) {
  Button& button = AddButton(board, "ItemDay_" + std::to_string(day), {.anchorMin = kTop, .anchorMax = kTop, .position = position, .size = size},
                             {.sprite = TileSprite("day_tile")});
  button.tintTransition = false;  // each state has its own face
  Node& node = button.GetNode();
  ItemDay& tile = node.AddComponent<ItemDay>();
  // The two faces are made before the label, the picture and the badges, because later children
  // are drawn over earlier ones. Made last, they would cover the tile's contents.
  tile.curBG = &AddFill(node, "curBG", "day_tile_current");
  tile.notUnlockBG = &AddFill(node, "notUnlockBG", "day_tile_missed");
  tile.textDay = &AddText(AddRect(node, "textDay", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 58}, .size = {size.x - 30, 70}}),
                          {.style = TitleStyle(46, palette::kLilacDeep)});
  tile.sprite = &AddImage(AddRect(node, "sprite", {.position = {0, 22}, .size = {190, 190}}), {.preserveAspect = true});
  // The tick and the video badge sit in almost the same spot at the bottom right, so a tile can
  // show one or the other but not both clearly.
  tile.tick = &AddImage(AddRect(node, "tick", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-52, -58}, .size = {96, 96}}),
                        {.sprite = LoadSprite("ui/daily/day_tick")});
  tile.ads = &AddImage(AddRect(node, "ads", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-50, -56}, .size = {92, 92}}),
                       {.sprite = LoadSprite("ui/icon_video"), .preserveAspect = true});
  UiParticles& sparkles = AddBurst(AddRect(node, "effectCur", {.position = {0, 22}, .size = {0, 0}}),
                                   {.duration = 0.8f, .count = 6, .lifetime = 0.9f, .startSpeed = 120, .speedSpread = 60,
                                    .startSize = 34, .endSize = 6, .startColor = Hex(0xFFF2A8), .endColor = Hex(0xFFFFFF, 0),
                                    .sprite = LoadSprite("ui/icon_star")});
  // Looping turns the single burst into a steady twinkle: a particle's lifetime of 0.9 outlasts
  // the 0.8 duration, so one batch is still fading as the next begins.
  sparkles.looping = true;
  tile.effectCur = &sparkles;
  return tile;
}

}  // namespace

DailyReward& BuildDailyReward(Node& canvas) {
  DailyReward& popup = BuildPopup<DailyReward>(canvas, "DailyReward", {.size = {960, 1560}}, true);
  Node& board = *popup.board;
  Node& ribbon = AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 40}, .size = {760, 160}});
  AddImage(ribbon, {.sprite = SlicedSprite("ui/header_ribbon", {80, 48, 80, 48}), .type = UiImage::Type::Sliced});
  AddText(AddRect(ribbon, "text", {.position = {0, -8}, .size = {560, 100}}), {.localizationKey = "Daily Rewards", .style = TitleStyle(64, palette::kPinkDeep)});
  popup.buttonX = &AddButton(board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-70, 130}, .size = {112, 112}},
                             {.sprite = LoadSprite("ui/button_close")});

  // Days 1 to 6 in two rows of three; the seventh, the biggest, across the whole third row.
  for (int i = 0; i < DailyRewardManager::kDays - 1; ++i) {
    // Column and row come from the remainder and the quotient by 3. Day 5 has i = 4, so its column
    // is 4 % 3 - 1 = 0, the middle, and its row is 4 / 3 = 1, at 370 + 355 = 725.
    const Vec2 at{(static_cast<float>(i % 3) - 1) * kPitch, kFirstRow + static_cast<float>(i / 3) * kRowPitch};
    popup.ListItemDay.push_back(&BuildItemDay(board, i + 1, at, kTile));
  }
  // The width of 270 + 2 * 295 = 860 matches the outer edges of the three tiles above. The fixed
  // third row relies on six days before it; with more, the loop would place tiles there too.
  popup.ListItemDay.push_back(&BuildItemDay(board, DailyRewardManager::kDays, {0, kFirstRow + 2 * kRowPitch}, {kTile.x + 2 * kPitch, kTile.y}));

  const RectSpec claimAt{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -140}, .size = {460, 140}};
  popup.buttonClaim = &AddPillButton(board, "buttonClaim", claimAt, "Claim");
  // Both buttons use the same rect, so swapping which one is active looks like a single button
  // changing state. The popup starts with the one that can be pressed.
  popup.buttonDisable = &AddPillButton(board, "buttonDisable", claimAt, "Claim");
  popup.buttonDisable->interactable = false;
  popup.buttonDisable->GetNode().SetActive(false);
  return popup;
}

}  // namespace glimmora
