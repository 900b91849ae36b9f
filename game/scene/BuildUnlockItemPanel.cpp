/*
 * Builds the popup that presents unlocked items and hands its parts to an UnlockItemPanel. It lays
 * two displays on the same spot of the board: one large frame with light rays, and a hidden row of
 * small frames for several items. The item pictures get no sprite here and the bursts do not play
 * on show, so later code has to fill and start them through the panel's pointers and lists.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiParticles.h"
#include "game/effects/HoverButton.h"
#include "game/home/UnlockItemPanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr int kRowPictures = 4;
constexpr float kRowPitch = 205;

// Stars bursting out of a picture as it appears.
UiParticles& AddBurst(Node& parent, std::string name, float size) {
  // Speed and star size follow the picture: a size of 220 gives a start speed of 528 and stars of
  // 39.6, a size of 110 gives 264 and 19.8. The end size is fixed at 6, so a size below about 34
  // would make the stars grow instead of shrink.
  UiParticles& burst = AddRect(parent, std::move(name), {.size = {0, 0}}).AddComponent<UiParticles>();
  burst.playOnShow = false;
  burst.duration = 0.5f;
  burst.bursts = {{.time = 0, .count = 16}};
  burst.lifetime = 0.7f;
  burst.startSpeed = size * 2.4f;
  burst.speedSpread = size;
  burst.startSize = size * 0.18f;
  burst.endSize = 6;
  burst.startColor = Hex(0xFFF2A8);
  burst.endColor = Hex(0xFF8DBE, 0);
  burst.sprite = LoadSprite("ui/icon_star");
  return burst;
}

}  // namespace

UnlockItemPanel& BuildUnlockItemPanel(Node& canvas) {
  UnlockItemPanel& panel = BuildPopup<UnlockItemPanel>(canvas, "UnlockItemPanel", {.size = {940, 1080}}, true);
  Node& board = *panel.board;
  panel.text = &AddRect(board, "text", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 150}, .size = {820, 120}});
  AddText(*panel.text, {.localizationKey = "NEW", .style = TitleStyle(96, palette::kPinkDeep)});

  panel.lightUnlock = &AddImage(AddRect(board, "lightUnlock", {.position = {0, -20}, .size = {900, 900}}),
                                {.sprite = LoadSprite("ui/video_rays"), .color = Hex(0xFFD66B)});
  Node& frame = AddRect(board, "frame", {.position = {0, -20}, .size = {440, 440}});
  AddImage(frame, {.sprite = LoadSprite("Story/ui/showcase_frame"), .preserveAspect = true});
  panel.itemUnlock = &AddImage(AddRect(frame, "itemUnlock", {.size = {300, 300}}), {.preserveAspect = true});
  panel.effectItem = &AddBurst(board, "effectItem", 220);

  Node& row = AddRect(board, "layout", {.position = {0, -20}, .size = {860, 220}});
  for (int i = 0; i < kRowPictures; ++i) {
    // Centres the row on 0: with four pictures x is -307.5, -102.5, 102.5 and 307.5. Slots 190
    // wide leave gaps of 15 and take up 805 of the row's 860.
    const float x = (static_cast<float>(i) - (kRowPictures - 1) / 2.0f) * kRowPitch;
    Node& slot = AddRect(row, "frame" + std::to_string(i + 1), {.position = {x, 0}, .size = {190, 190}});
    AddImage(slot, {.sprite = LoadSprite("Story/ui/showcase_frame"), .preserveAspect = true});
    panel.ListImageItemUnlock.push_back(&AddImage(AddRect(slot, "item", {.size = {130, 130}}), {.preserveAspect = true}));
    // The burst hangs on the row, not on the slot, so it has to be moved to the slot's x. Both
    // lists grow in the same pass, so one index means the same picture in each.
    panel.ListEffectItemUnlock.push_back(&AddBurst(row, "effect" + std::to_string(i + 1), 110));
    panel.ListEffectItemUnlock.back()->GetNode().localPosition = {x, 0, 0};
  }
  // Hidden at first because it shares its centre with the single frame.
  row.SetActive(false);
  panel.layout = &row;

  panel.buttonOK = &AddPillButton(board, "buttonOK", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -150}, .size = {420, 140}}, "Done");
  panel.buttonOK->tintTransition = false;  // it waits greyed-out-free at scale 0 while the reveal runs
  panel.buttonOK->GetNode().AddComponent<HoverButton>();
  panel.buttonX = &AddButton(board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                             {.sprite = LoadSprite("ui/button_close")});
  return panel;
}

}  // namespace glimmora
