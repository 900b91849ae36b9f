#pragma once
// The blinking caret of the focused text field, drawn by the field's text node after its text
// (the field adds it there when first focused). It stands after the last character of the
// text's current layout, or where an empty text would begin.
#include "engine/ui/Graphic.h"

namespace glimmora {

class TextCaret : public Graphic {
 public:
  TextCaret() { raycastTarget = false; }

  void Draw(const GraphicDraw& draw) override;
};

}  // namespace glimmora
