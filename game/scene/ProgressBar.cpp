/*
 * Builds a progress bar whose fill is a line of fixed width moved behind a mask, so a caller shows
 * progress by changing one anchored position and the fill sprite is not stretched.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kBarSize{760, 64};
constexpr float kBarInset = 10;  // the rim covers the line's ends inside this band
// 760 - 2 * 10 = 740, which is also the width of the mask.
constexpr float kLineWidth = kBarSize.x - 2 * kBarInset;

}  // namespace

RectTransform& AddProgressBar(Node& parent, std::string lineName, RectSpec rect) {
  // The caller's size is overwritten because kLineWidth is worked out from kBarSize.
  rect.size = kBarSize;
  Node& bar = AddRect(parent, "bar", rect);
  AddImage(bar, {.sprite = SlicedSprite("ui/bar_track", {32, 32, 32, 32}), .type = UiImage::Type::Sliced});
  Node& mask =
      AddRect(bar, "mask", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-2 * kBarInset, -2 * kBarInset}});
  mask.AddComponent<RectMask>();
  // Anchor and pivot both sit on the mask's left edge, so x is the line's own left end: -740 hides
  // it, -370 fills half, 0 fills the bar.
  Node& line = AddRect(mask, std::move(lineName),
                       {.anchorMin = {0, 0.5f},
                        .anchorMax = {0, 0.5f},
                        .pivot = {0, 0.5f},
                        .position = {-kLineWidth, 0},
                        .size = {kLineWidth, kBarSize.y - 2 * kBarInset}});
  AddImage(line, {.sprite = SlicedSprite("ui/bar_fill", {22, 22, 22, 22}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(bar, "rim", kFillParent),
           {.sprite = SlicedSprite("ui/bar_frame", {32, 32, 32, 32}), .type = UiImage::Type::Sliced});
  return *line.GetComponent<RectTransform>();
}

}  // namespace glimmora
