/*
 * Builds the two reward-screen buttons on top of the general button helpers, by changing or adding
 * to what those return.
 */
#include "game/scene/StoryWidgets.h"

#include "engine/ui/Button.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"

namespace glimmora {

Button& AddTextButton(Node& parent, std::string name, const RectSpec& rect, std::string labelKey) {
  Button& button = AddButton(parent, std::move(name), rect,
                             {.labelKey = std::move(labelKey), .labelOutline = palette::kLilacDeep, .labelSize = 54});
  // AddButton's image stays in place, because it is the raycast target that catches taps; making
  // it transparent leaves just the label visible.
  button.GetNode().GetComponent<UiImage>()->color = palette::kTransparent;
  return button;
}

Button& AddVideoPillButton(Node& parent, std::string name, const RectSpec& rect, std::string labelKey) {
  Button& button = AddPillButton(parent, std::move(name), rect, std::move(labelKey));
  AddImage(AddRect(button.GetNode(), "iconVideo",
                   {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {76, -6}, .size = {82, 82}}),
           {.sprite = LoadSprite("ui/icon_video"), .preserveAspect = true});
  return button;
}

}  // namespace glimmora
