#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TransitionPanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {

TransitionPanel& BuildTransitionPanel(Node& canvas) {
  Node& node = AddRect(canvas, "TransitionPanel", kFillParent);
  TransitionPanel& panel = node.AddComponent<TransitionPanel>();
  // Above the elements raised over the other screens (the profile box over an open shop, a
  // control a tutorial step lifts, at 10000), below the video player (20000).
  node.AddComponent<CanvasOverride>().sortingOrder = 15000;
  panel.offset = 1100;  // half the screen and half the logo: fully off either side
  panel.veloRotate = 10;

  // Both layers catch taps while shown: nothing below is touched while the screen is covered.
  Node& fade = AddRect(node, "backgroundFade", kFillParent);
  panel.backgroundFade = &AddImage(fade, {.color = Hex(0x2E1A3D, 0), .raycastTarget = true});

  Node& layer = AddRect(node, "group", kFillParent);
  panel.group = &layer.AddComponent<CanvasGroup>();
  panel.group->alpha = 0;
  AddImage(AddRect(layer, "background", kFillParent),
           {.sprite = LoadSprite("ui/bg_transition"), .raycastTarget = true});
  Node& logo = AddRect(layer, "rectLogo", {.size = {900, 340}});
  AddImage(logo, {.sprite = LoadSprite("ui/logo"), .preserveAspect = true});
  panel.rectLogo = logo.GetComponent<RectTransform>();
  node.SetActive(false);
  return panel;
}

}  // namespace glimmora
