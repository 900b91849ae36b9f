#pragma once
// How a text is drawn in its box: font chain, language, size, colour, alignment, wrapping,
// best fit and outline.
#include <string>

#include "engine/core/Math.h"

namespace glimmora {

// Start puts each paragraph on its leading edge: left for left-to-right text, right for
// right-to-left text (Arabic), so a speech bubble reads naturally in every script.
enum class HorizontalAlign { Left, Center, Right, Start };
enum class VerticalAlign { Top, Middle, Bottom };
// Auto takes the paragraph direction from its first strong (directional) character.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// A title outline as the game's style assets author it. Thickness and dilation are in outline
// units: one unit is a tenth of the font size, so 0.3 at 40 px is a band of 1.2 px.
inline constexpr float kOutlineUnitPerEm = 0.1f;

struct OutlineStyle {
  Color color{0, 0, 0, 1};
  float thickness = 0;  // width of the band drawn around the face; 0: no outline
  float dilate = 0;     // grows the face itself (negative thins it), before the band is added

  bool Visible() const { return thickness > 0; }
  friend bool operator==(const OutlineStyle&, const OutlineStyle&) = default;
};

struct TextStyle {
  std::string font = "body";  // a chain of the font manifest
  std::string language;       // BCP 47 tag ("ar", "zh-Hans", "ja"): shaping rules and CJK glyph forms
  float size = 32;            // pixels per em
  Color color;                // straight alpha; the renderer tints the atlas with it
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  float lineSpacing = 1;      // multiple of the fonts' line height
  bool wrap = true;
  bool bestFit = false;       // use the largest size in [minSize, maxSize] that fits, not `size`
  float minSize = 10;
  float maxSize = 72;
  TextDirection direction = TextDirection::Auto;
  OutlineStyle outline;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace glimmora
