#pragma once
// Places the children one after another along a row (left to right) or a column (top to
// bottom), `spacing` apart, inside the padding. Children keep their own size unless the row
// controls it: across the row a controlled child fills the inner span; along the row the
// controlled children share the inner length equally. Children that leave room are moved by
// the child alignment.
#include "engine/ui/LayoutGroup.h"

namespace glimmora {

class RowLayout : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis = Axis::Horizontal;
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  void PlaceChildren() override;
  Vec2 PreferredSize() override;
};

}  // namespace glimmora
