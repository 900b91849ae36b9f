#pragma once
// Fills triangles of a draw list into a premultiplied picture: pixel centres decide coverage
// (with the top-left rule, so triangles sharing an edge never paint a pixel twice), textures are
// sampled bilinearly with clamped edges, and every pixel blends source-over. Quads whose edges and
// texture axes line up with the picture's take a faster path that paints the same pixels.
#include <cstdint>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/PixelOps.h"
#include "engine/gfx/Rect.h"

namespace glimmora {

class Rasterizer {
 public:
  // Starts painting into `target`, clipped to `clip` (within the target), sampling `texture`
  // (not empty).
  void Begin(Image& target, IntRect clip, const Image& texture);

  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Whether the quad (a, b, c, d) in AddQuad's corner order is aligned (a→b horizontal, b→c
  // vertical, u following x and v following y, one colour) and within reach: the quads
  // FillAlignedQuad paints.
  static bool IsAlignedQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // Fills an aligned quad (IsAlignedQuad) from its corners a, b (across from a) and d (down
  // from a).
  void FillAlignedQuad(const Vertex& a, const Vertex& b, const Vertex& d);

  // Whether the aligned quad with corners a, b and d reaches every pixel of `region` with an
  // opaque tint. If it also samples only opaque texels (OnlyOpaqueTexels), it paints all of them
  // opaque, hiding whatever was painted there before.
  static bool CoversWithOpaqueTint(const Vertex& a, const Vertex& b, const Vertex& d, IntRect region);
  // Whether every texel the aligned quad with corners a, b and d can sample from `texture` (not
  // empty) is opaque.
  static bool OnlyOpaqueTexels(const Vertex& a, const Vertex& b, const Vertex& d, const Image& texture);

 private:
  // Paints the textured aligned quad with corners a, b (across from a) and d (down from a) over
  // `pixels`, the target pixels it covers within the clip.
  void SampleAlignedQuad(const Vertex& a, const Vertex& b, const Vertex& d, IntRect pixels, pixel::Tint tint);

  // Where one target column of an aligned quad samples the texture: between texels `left` and
  // `left + 1` of the mixed row, with weights (256 − w, w) laid out to multiply that pair.
  struct ColumnSample {
    pixel::PixelPair weights;
    std::uint32_t left;
  };

  Image* target = nullptr;
  IntRect clip;
  const Image* texture = nullptr;
  bool sampled = false;  // false for a 1×1 texture: every pixel reads the one texel below
  pixel::Lanes texel = 0;
  // Scratch kept between quads, so a steady frame allocates nothing: the quad's columns, and the
  // texels one target row reads, already mixed between their two texture rows (four 16-bit lanes
  // each, with the edge texel repeated one place beyond each end).
  std::vector<ColumnSample> columns;
  std::vector<std::uint16_t> mixedRow;
};

}  // namespace glimmora
