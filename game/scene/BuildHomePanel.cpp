#include "engine/ui/Button.h"
#include "game/home/ButtonVibrate.h"
#include "game/home/HomePanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {

HomePanel& BuildHomePanel(Node& canvas) {
  Node& node = AddRect(canvas, "HomePanel", kFillParent);
  HomePanel& panel = node.AddComponent<HomePanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_home"), .raycastTarget = true});
  AddImage(
      AddRect(node, "logo", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {0, 360}, .size = {880, 330}}),
      {.sprite = LoadSprite("ui/logo"), .preserveAspect = true});
  AddText(AddRect(node, "tagline",
                  {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {0, 560}, .size = {800, 110}}),
          {.localizationKey = "Dress up and shine!", .style = TitleStyle(50, palette::kLilacDeep)});

  panel.buttonSetting = &AddButton(
      node, "buttonSetting", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-110, 120}, .size = {150, 150}},
      {.sprite = LoadSprite("ui/button_round")});
  panel.buttonSetting->GetNode().AddComponent<ButtonVibrate>();
  AddImage(AddRect(panel.buttonSetting->GetNode(), "icon", {.position = {0, -4}, .size = {88, 88}}),
           {.sprite = LoadSprite("ui/icon_gear"), .preserveAspect = true});
  node.SetActive(false);  // the loading screen shows it
  return panel;
}

}  // namespace glimmora
