#pragma once
// What the frame loop draws through: the SDL renderer for a window or the software renderer for
// headless runs. Both blend with premultiplied alpha (result = source + target × (1 − source
// alpha), with each vertex tint premultiplied too) and sample textures bilinearly, clamped to
// the edge, so they paint the same picture.
#include "engine/core/Math.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"

namespace glimmora {

// What every frame is painted over.
inline constexpr Color kFrameBackground{0, 0, 0, 1};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int Width() const = 0;  // target size in pixels
  virtual int Height() const = 0;

  // Fills `region` of the target (whole pixels from the top left) with a straight (not
  // premultiplied) colour, or the whole target.
  virtual void Clear(Color color, IntRect region) = 0;
  void Clear(Color color) { Clear(color, {0, 0, Width(), Height()}); }
  // Paints the list's commands in order over what the target holds, only inside `region`
  // (whole pixels from the top left): a photo paints just the part it keeps.
  virtual void Draw(const DrawList& list, IntRect region) = 0;
  void Draw(const DrawList& list) { Draw(list, {0, 0, Width(), Height()}); }
  // What the target holds inside `region` now, as premultiplied RGBA; empty (with a log line)
  // if it cannot be read or nothing of the region is on the target.
  virtual Image ReadTarget(IntRect region) = 0;
  Image ReadTarget() { return ReadTarget({0, 0, Width(), Height()}); }
};

}  // namespace glimmora
