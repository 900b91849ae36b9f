#include <array>
#include <string>

#include "engine/core/PrefabLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/effects/TutorialHighlight.h"
#include "game/home/TextTutorial.h"
#include "game/home/TutorialPanel.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr Vec2 kCaptionSize{960, 300};
// The captions slide in from beyond the right edge of the screen.
constexpr float kSlideOffset = 1080;

// Where each caption sits: beside the control its step lifts, never over it.
struct CaptionPlace {
  Vec2 anchor;
  float y;  // from the anchor to the caption's centre
};
constexpr std::array<CaptionPlace, 8> kPlaces{{
    {kTop, 660},      // 1, 2: below the profile box, the logo and its line
    {kTop, 660},
    {kBottom, -780},  // 3, 4: above the create button
    {kBottom, -780},
    {kBottom, -560},  // 5: above the save button
    {kBottom, -780},  // 6: above the create and story buttons
    {kTop, 330},      // 7: above the avatar in the duel, clear of the item grid
    {kBottom, -560},  // 8: above the result's next button
}};

// The mark a lifted control wears: a glowing rim just outside it and a hand at its lower right
// corner, pointing in.
void BuildHighlight(Node& root) {
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {56, 56};
  TutorialHighlight& mark = root.AddComponent<TutorialHighlight>();
  mark.rim = &AddImage(AddRect(root, "rim", kFillParent),
                       {.sprite = SlicedSprite("ui/tutorial_rim", {60, 60, 60, 60}), .type = UiImage::Type::Sliced});
  Node& hand = AddRect(root, "hand", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {0.09f, 0.06f}, .position = {-56, -44}, .size = {140, 158}});
  AddImage(hand, {.sprite = LoadSprite("ui/tutorial_hand"), .preserveAspect = true});
  mark.hand = &hand;
}

TextTutorial& AddCaption(Node& panel, int index) {
  const CaptionPlace& place = kPlaces[static_cast<std::size_t>(index - 1)];
  Node& node = AddBoard(panel, "text" + std::to_string(index),
                        {.anchorMin = place.anchor, .anchorMax = place.anchor, .position = {0, place.y}, .size = kCaptionSize});
  TextTutorial& caption = node.AddComponent<TextTutorial>();
  caption.index = index;
  caption.slideOffset = kSlideOffset;
  AddImage(AddRect(node, "guide", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {70, 40}, .size = {190, 190}}),
           {.sprite = LoadSprite("ui/tutorial_guide"), .preserveAspect = true});
  TextStyle style = BodyStyle(46);
  style.horizontalAlign = HorizontalAlign::Start;
  caption.textRef = &AddText(AddRect(node, "textRef", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {70, -6}, .size = {-260, -96}}),
                             {.style = style});
  if (index == 1 || index == 3) {  // these two wait for a press once typed: a pink pill on the rim says so
    Node& hint = AddRect(node, "tapHint", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.4f}, .position = {-50, 0}, .size = {440, 100}});
    AddImage(hint, {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}), .type = UiImage::Type::Sliced});
    AddText(AddRect(hint, "text", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -6}, .size = {-60, -30}}),
            {.localizationKey = "Tap to continue", .style = TitleStyle(34, palette::kPinkDeep)});
    hint.SetActive(false);
    caption.tapHint = &hint;
  }
  node.SetActive(false);
  return caption;
}

}  // namespace

void RegisterTutorialPrefabs() {
  PrefabLibrary::Register(std::string(TutorialHighlight::kPrefabPath), Prefab("tutorialHighlight", BuildHighlight));
}

void BuildTutorialPanel(Node& canvas) {
  Node& node = AddRect(canvas, "TutorialPanel", kFillParent);
  TutorialPanel& panel = node.AddComponent<TutorialPanel>();
  // The dark cover takes every press but the lifted control's.
  AddImage(node, {.color = Hex(0x2E1A3D, 0.7f), .raycastTarget = true});
  std::array<TextTutorial**, 8> fields{&panel.text1, &panel.text2, &panel.text3, &panel.text4,
                                       &panel.text5, &panel.text6, &panel.text7, &panel.text8};
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) *fields[static_cast<std::size_t>(i)] = &AddCaption(node, i + 1);
  node.SetActive(false);
}

}  // namespace glimmora
