#pragma once
// A text in the element's rectangle. `style` says font, size (canvas units), alignment,
// wrapping, best fit and outline; `color` (the graphic's) tints the face, and its opacity fades
// the outline too. Changing the colour or the placement never shapes the text again; changing
// the text, the style or the rectangle's size does, once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace glimmora {

class UiText : public Graphic {
 public:
  UiText() { raycastTarget = false; }

  std::string text;
  TextStyle style;
  // Only the characters that start before this byte offset of `text` are drawn, in their places
  // in the whole text's layout: a line typed out letter by letter is laid out once and its
  // words never jump to the next line as they grow. npos: all of them.
  std::size_t visibleBytes = std::string::npos;

  void Draw(const GraphicDraw& draw) override;
  // The current layout (after the last draw), or none.
  const TextLayout* Layout() const { return layout.get(); }
  // The size, in canvas units, the text takes when wrapped at `width` (0: on unbounded lines),
  // measured at `scale` pixels per unit as it will be drawn; nothing without a text system.
  Vec2 PreferredSize(float width, float scale) const;

 private:
  // The style in pixels at `scale`, untinted (the colour is applied at draw time).
  TextStyle PixelStyle(float scale) const;

  std::shared_ptr<const TextLayout> layout;
  std::string layoutText;
  TextStyle layoutStyle;
  Vec2 layoutBox;
  std::uint64_t layoutFonts = 0;  // the text system's FontsVersion() the layout was made with
};

}  // namespace glimmora
