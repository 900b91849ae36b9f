#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LoadingPanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kBarSize{760, 64};
constexpr float kBarInset = 10;  // the rim covers the line's ends inside this band
constexpr float kLineWidth = kBarSize.x - 2 * kBarInset;

}  // namespace

LoadingPanel& BuildLoadingPanel(Node& canvas) {
  Node& node = AddRect(canvas, "LoadingPanel", kFillParent);
  LoadingPanel& panel = node.AddComponent<LoadingPanel>();
  panel.timeLoading = 2.5f;
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_loading"), .raycastTarget = true});
  AddImage(AddRect(node, "logo", {.position = {0, -280}, .size = {900, 340}}),
           {.sprite = LoadSprite("ui/logo"), .preserveAspect = true});
  AddText(AddRect(node, "text", {.position = {0, 330}, .size = {700, 90}}),
          {.localizationKey = "Loading...", .style = TitleStyle(58, palette::kLilacDeep)});

  // The bar: a track, the line sliding in from the left inside a mask, and a rim on top that
  // rounds the line's ends.
  Node& bar = AddRect(node, "bar", {.position = {0, 440}, .size = kBarSize});
  AddImage(bar, {.sprite = SlicedSprite("ui/bar_track", {32, 32, 32, 32}), .type = UiImage::Type::Sliced});
  Node& mask =
      AddRect(bar, "mask", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-2 * kBarInset, -2 * kBarInset}});
  mask.AddComponent<RectMask>();
  Node& line = AddRect(mask, "imageLine",
                       {.anchorMin = {0, 0.5f},
                        .anchorMax = {0, 0.5f},
                        .pivot = {0, 0.5f},
                        .position = {-kLineWidth, 0},
                        .size = {kLineWidth, kBarSize.y - 2 * kBarInset}});
  AddImage(line, {.sprite = SlicedSprite("ui/bar_fill", {22, 22, 22, 22}), .type = UiImage::Type::Sliced});
  panel.imageLine = line.GetComponent<RectTransform>();
  AddImage(AddRect(bar, "rim", kFillParent),
           {.sprite = SlicedSprite("ui/bar_frame", {32, 32, 32, 32}), .type = UiImage::Type::Sliced});
  return panel;
}

}  // namespace glimmora
