#pragma once
// Something a canvas draws: an image, a raw texture, a text. It owns a colour (multiplied with
// what it draws and with the opacity of its groups) and says whether it receives pointers.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

class DrawList;

struct GraphicDraw {
  DrawList& list;
  Mat4 toPixels;  // element space → target pixels
  float alpha;    // opacity of the enclosing groups
  float scale;    // canvas scale factor (pixels per canvas unit)
};

class Graphic : public Component {
 public:
  Color color;
  // Set by a button's state (pressed, disabled) and multiplied with `color`, so effects and
  // tweens that change `color` and the button's feedback never fight.
  Color stateTint;
  bool raycastTarget = true;

  Color DrawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }

  virtual void Draw(const GraphicDraw& draw) = 0;
  // True when `local` (element space) is on the graphic: its rectangle by default.
  virtual bool Contains(Vec2 local) const;
  Rect LocalRect() const;
};

// Emits the four corners of `rect` (element space) mapped by `toPixels`.
void DrawRect(const GraphicDraw& draw, Rect rect, Rect uv, Color color, unsigned texture);

}  // namespace glimmora
