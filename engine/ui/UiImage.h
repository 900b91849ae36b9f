#pragma once
// A sprite drawn over the element's rectangle, tinted by `color`. Sliced images keep their
// sprite's borders unstretched (nine-slice); without a sprite the rectangle is a solid colour.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace glimmora {

class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  bool preserveAspect = false;  // fit the sprite inside the rectangle, centred

  // Makes the element's size the sprite's size in canvas units (one pixel per unit).
  void SetNativeSize();
  void Draw(const GraphicDraw& draw) override;
};

// A whole texture (or the part `uvRect` names) over the element's rectangle.
class UiRawImage : public Graphic {
 public:
  TextureId texture = kWhiteTexture;
  Rect uvRect{0, 0, 1, 1};

  void Draw(const GraphicDraw& draw) override;
};

}  // namespace glimmora
