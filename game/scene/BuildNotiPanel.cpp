#include "game/home/NotiPanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {

NotiPanel& BuildNotiPanel(Node& canvas) {
  // A light toast: no backdrop, and the game keeps running under it.
  NotiPanel& panel = BuildPopup<NotiPanel>(canvas, "NotiPanel", {.position = {0, -80}, .size = {880, 280}}, false);
  panel.timeTransition = 0.25f;
  panel.unScaleTime = false;
  panel.text = &AddText(AddRect(*panel.board, "text",
                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -4}, .size = {-150, -110}}),
                        {.style = BodyStyle(46)});
  return panel;
}

}  // namespace glimmora
