/*
 * Turns the small spec structs into nodes and components for the screen builders. AddRect is the
 * base step for new nodes, AddImage, AddText and AddBurst put a component on a node they are
 * given, and the button and text field combine these. Pictures come from the shared UiContext,
 * where bordered copies are also kept. The returned references point into the node tree, so a
 * caller can go on adjusting what was built.
 */
#include "game/scene/UiBuilder.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/effects/HoverButton.h"
#include "game/home/TextLocalized.h"
#include "game/scene/Palette.h"

namespace glimmora {

Node& AddRect(Node& parent, std::string name, const RectSpec& rect) {
  Node& node = parent.CreateChild(std::move(name));
  RectTransform& transform = node.AddComponent<RectTransform>();
  transform.anchorMin = rect.anchorMin;
  transform.anchorMax = rect.anchorMax;
  transform.pivot = rect.pivot;
  transform.anchoredPosition = rect.position;
  transform.sizeDelta = rect.size;
  return node;
}

Node& AddCentredBand(Node& parent, std::string name) {
  constexpr float kReferenceHeight = 1920;
  // With both vertical anchors at the middle, the height is exactly 1920. In a parent 2340 high
  // the band starts (2340 - 1920) / 2 = 210 below the top; in one 1800 high it reaches 60 past
  // each edge.
  return AddRect(parent, std::move(name), {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, kReferenceHeight}});
}

const Sprite* LoadSprite(std::string_view path) {
  const Sprite* sprite = UiContext::Main().GetSprite(path);
  if (!sprite) Log::Error("Missing picture " + std::string(path) + " (the art is baked by the build)");
  return sprite;
}

const Sprite* SlicedSprite(std::string_view path, SpriteBorder border) {
  // The bordered copy is registered once under its own name; later builds find it there.
  UiContext& ui = UiContext::Main();
  // The key holds the path but not the border, so the first border given for a picture stays:
  // after a call with {48, 40, 48, 40}, a call with other values for the same path still gets 48
  // and 40.
  const std::string name = std::string(path) + "#sliced";
  if (const Sprite* sliced = ui.GetSprite(name)) return sliced;
  const Sprite* plain = LoadSprite(path);
  if (!plain) return nullptr;
  // The border goes on a copy, so users of the plain picture keep it unchanged.
  Sprite copy = *plain;
  copy.border = border;
  return ui.AddSprite(name, copy);
}

UiImage& AddImage(Node& node, const ImageSpec& image) {
  UiImage& added = node.AddComponent<UiImage>();
  added.sprite = image.sprite;
  added.color = image.color;
  added.type = image.type;
  added.preserveAspect = image.preserveAspect;
  added.raycastTarget = image.raycastTarget;
  return added;
}

UiParticles& AddBurst(Node& node, const BurstSpec& burst) {
  UiParticles& added = node.AddComponent<UiParticles>();
  added.playOnShow = false;
  added.duration = burst.duration;
  added.bursts = {{.time = 0, .count = burst.count}};
  added.lifetime = burst.lifetime;
  added.startSpeed = burst.startSpeed;
  added.speedSpread = burst.speedSpread;
  added.startSize = burst.startSize;
  added.endSize = burst.endSize;
  added.startColor = burst.startColor;
  added.endColor = burst.endColor;
  added.sprite = burst.sprite;
  return added;
}

UiText& AddText(Node& node, const TextSpec& text) {
  UiText& added = node.AddComponent<UiText>();
  added.text = text.text;
  added.style = text.style;
  added.color = text.style.color;  // the face is tinted by the graphic's colour
  if (!text.localizationKey.empty()) {
    TextLocalized& localized = node.AddComponent<TextLocalized>();
    localized._localizationKey = text.localizationKey;
    localized.text = &added;
  }
  return added;
}

TextStyle TitleStyle(float size, Color outline) {
  TextStyle style;
  style.font = "title";
  style.size = size;
  style.color = palette::kWhite;
  style.horizontalAlign = HorizontalAlign::Center;
  style.verticalAlign = VerticalAlign::Middle;
  style.bestFit = true;  // long translations shrink instead of overflowing
  // A title of size 72 may shrink to 36.
  style.minSize = size * 0.5f;
  style.maxSize = size;
  style.outline = {.color = outline, .thickness = 0.9f};
  return style;
}

TextStyle BodyStyle(float size) {
  TextStyle style;
  style.size = size;
  style.color = palette::kPlum;
  style.horizontalAlign = HorizontalAlign::Center;
  style.verticalAlign = VerticalAlign::Middle;
  style.lineSpacing = 1.15f;
  style.bestFit = true;
  // Body text stops shrinking sooner than a title: size 50 goes down to 30, where a title would go
  // to 25.
  style.minSize = size * 0.6f;
  style.maxSize = size;
  return style;
}

TextInput& AddTextField(Node& parent, std::string name, const RectSpec& rect, float textSize, int characterLimit) {
  Node& node = AddRect(parent, std::move(name), rect);
  AddImage(node, {.sprite = SlicedSprite("ui/name_field", {48, 40, 48, 40}), .type = UiImage::Type::Sliced, .raycastTarget = true});
  TextInput& field = node.AddComponent<TextInput>();
  field.characterLimit = characterLimit;
  field.caretColor = Hex(0xE8559A);
  TextStyle style = BodyStyle(textSize);
  // The text box fills the field less 20 at each side and 8 above and below, so a 600 by 120 field
  // leaves 560 by 104 for typing.
  field.textComponent = &AddText(AddRect(node, "text", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-40, -16}}), {.style = style});
  return field;
}

Button& AddButton(Node& parent, std::string name, const RectSpec& rect, const ButtonSpec& button) {
  Node& node = AddRect(parent, std::move(name), rect);
  // The sprite's own border picks the mode, so passing a SlicedSprite result is enough to get
  // nine-slice drawing. The null check comes first, since a button may have no picture.
  const bool sliced = button.sprite && button.sprite->border.Any();
  AddImage(
      node,
      {.sprite = button.sprite, .type = sliced ? UiImage::Type::Sliced : UiImage::Type::Simple, .raycastTarget = true});
  Button& added = node.AddComponent<Button>();
  added.pressedColor = {0.9f, 0.86f, 0.93f, 1};
  node.AddComponent<HoverButton>();
  // With neither label nor key no text child is made. The label box is 48 narrower and 24 shorter
  // than the button and sits 6 higher, which leaves 24 at each side, 6 above and 18 below.
  if (!button.label.empty() || !button.labelKey.empty()) {
    // A little above the middle: the pill's lower lip is its shadow.
    Node& label =
        AddRect(node, "text", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -6}, .size = {-48, -24}});
    AddText(label, {.text = button.label,
                    .localizationKey = button.labelKey,
                    .style = TitleStyle(button.labelSize, button.labelOutline)});
  }
  return added;
}

}  // namespace glimmora
