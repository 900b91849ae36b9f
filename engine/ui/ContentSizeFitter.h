#pragma once
// Makes its node's rectangle as big as its content along the axes asked for: the preferred
// size of the layout group on the same node (a grid's content grows with its items, so a
// scroll view can scroll it), or else of the text on it. The size grows or shrinks around the
// rectangle's pivot. The canvas fits sizes before placing anything, children before parents.
#include "engine/core/Component.h"

namespace glimmora {

class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, PreferredSize };

  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

  // Sets the size now; `canvasScale` is the pixels per canvas unit texts are measured at.
  void FitSize(float canvasScale);
};

}  // namespace glimmora
