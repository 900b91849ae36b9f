/*
 * Builds the loading screen: a background that catches taps, the logo, a caption and the progress
 * bar handed to the panel as imageLine. The node is left active, so the screen shows as soon as it
 * is built. The panel's loading time is set to 2.5 here.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/LoadingPanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {

LoadingPanel& BuildLoadingPanel(Node& canvas) {
  Node& node = AddRect(canvas, "LoadingPanel", kFillParent);
  LoadingPanel& panel = node.AddComponent<LoadingPanel>();
  panel.timeLoading = 2.5f;
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_loading"), .raycastTarget = true});
  AddImage(AddRect(node, "logo", {.position = {0, -280}, .size = {900, 340}}),
           {.sprite = LoadSprite("ui/logo"), .preserveAspect = true});
  AddText(AddRect(node, "text", {.position = {0, 330}, .size = {700, 90}}),
          {.localizationKey = "Loading...", .style = TitleStyle(58, palette::kLilacDeep)});

  panel.imageLine = &AddProgressBar(node, "imageLine", {.position = {0, 440}});
  return panel;
}

}  // namespace glimmora

