#pragma once
// What the screen builders compose panels from: a node with its rectangle, and the image, text
// and button put on it. Layout values are written with designated initializers:
//
//   Node& board = AddRect(panel, "board", {.size = {860, 760}});
//   AddImage(board, {.sprite = SlicedSprite("ui/board", kBoardBorder), .type = UiImage::Type::Sliced});
//   AddText(AddRect(board, "title", {.position = {0, -260}, .size = {700, 110}}),
//           {.text = "Hello", .style = TitleStyle(72)});
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

namespace glimmora {

class Button;
class TextInput;
class UiParticles;
class UiText;

// Where an element sits in its parent (canvas units, y down). The defaults centre a 100×100
// element on its parent's centre. Every field has a default, so a builder names only the ones
// it changes.
struct RectSpec {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};      // from the anchor point to the pivot
  Vec2 size{100, 100};  // added to the anchored span
};

// Covers the whole parent.
inline constexpr RectSpec kFillParent{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};

// A new shown child of `parent` with a rectangle.
Node& AddRect(Node& parent, std::string name, const RectSpec& rect);
// A full-width band of the reference height (1920 canvas units), centred on `parent`: what sits
// on it, placed from its top, stays where it is on a reference screen and moves down by half of
// a taller screen's extra height, so that height is shared above and below it.
Node& AddCentredBand(Node& parent, std::string name);

// The baked picture at `path` ("ui/logo"), or none when it is missing.
const Sprite* LoadSprite(std::string_view path);
// The same picture with nine-slice borders in pixels (one pixel is one canvas unit).
const Sprite* SlicedSprite(std::string_view path, SpriteBorder border);

struct ImageSpec {
  const Sprite* sprite = nullptr;  // none: a solid rectangle of `color`
  Color color{};
  UiImage::Type type = UiImage::Type::Simple;
  bool preserveAspect = false;
  bool raycastTarget = false;  // only backdrops and buttons catch taps
};
UiImage& AddImage(Node& node, const ImageSpec& image);

// A burst of particles that its owner fires (UiParticles::Restart), not when shown: `count`
// particles at once in every direction, shrinking and fading over their `lifetime`.
struct BurstSpec {
  float duration = 0.5f;  // the emission cycle, seconds
  int count = 8;
  float lifetime = 0.4f;
  float startSpeed = 300;  // canvas units per second
  float speedSpread = 0;   // each particle's speed is startSpeed ± up to this
  float startSize = 20, endSize = 20;
  Color startColor{}, endColor{};
  const Sprite* sprite = nullptr;  // none: solid squares
};
UiParticles& AddBurst(Node& node, const BurstSpec& burst);

struct TextSpec {
  std::string text{};
  std::string localizationKey{};  // when set, the text follows the current language
  TextStyle style{};
};
UiText& AddText(Node& node, const TextSpec& text);

// Titles: the rounded face, white with a coloured outline.
TextStyle TitleStyle(float size, Color outline);
// Body texts: the plain face in plum, centred.
TextStyle BodyStyle(float size);

struct ButtonSpec {
  const Sprite* sprite = nullptr;
  std::string label{};  // shown on a "text" child when label or labelKey is set
  std::string labelKey{};
  Color labelOutline{};
  float labelSize = 52;
};
// A one-line text field on a cream background: tap it to type.
TextInput& AddTextField(Node& parent, std::string name, const RectSpec& rect, float textSize, int characterLimit);

// A tappable image that shrinks a little under the finger.
Button& AddButton(Node& parent, std::string name, const RectSpec& rect, const ButtonSpec& button);

}  // namespace glimmora
