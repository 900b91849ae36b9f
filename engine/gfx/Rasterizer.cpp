#include "engine/gfx/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/gfx/Rgba8.h"

namespace glimmora {
namespace {

using pixel::Lanes;
using pixel::Tint;

// Positions are held with 8 fractional bits. Beyond ±2^21 pixels the edge products would leave
// 64 bits, so triangles reaching that far are skipped.
constexpr std::int64_t kSub = 256;
constexpr float kCoordinateLimit = 2097152.0f;
// Texture coordinates and tints step in 16.16 fixed point, kept within ±2^40 (far outside any
// texture, and a whole row of steps still fits in 64 bits).
constexpr double kFixedOne = 65536.0;
constexpr double kFixedLimit = 1099511627776.0;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

std::int64_t ToSubpixels(float v) { return std::llround(double{v} * kSub); }
std::int64_t ToFixed(double v) { return std::llround(std::clamp(v * kFixedOne, -kFixedLimit, kFixedLimit)); }

bool Usable(const Vertex& v) {
  return std::fabs(v.position.x) <= kCoordinateLimit && std::fabs(v.position.y) <= kCoordinateLimit &&
         std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
}

Tint TintOf(Color c) {
  const float a = ClampUnit(c.a);
  const auto scaled = [](float v) { return static_cast<unsigned>(v * 256.0f + 0.5f); };
  return {scaled(ClampUnit(c.r) * a), scaled(ClampUnit(c.g) * a), scaled(ClampUnit(c.b) * a), scaled(a)};
}

int ClampIndex(std::int64_t i, int size) { return static_cast<int>(std::clamp<std::int64_t>(i, 0, size - 1)); }

// Bilinear sample at texel coordinates in 16.16 fixed point (texel centres on whole numbers),
// clamped to the edge. Weights keep 8 bits.
Lanes Sample(const Image& texture, std::int64_t s, std::int64_t t) {
  const std::int64_t s8 = s >> 8, t8 = t >> 8;
  const int x0 = ClampIndex(s8 >> 8, texture.width), x1 = ClampIndex((s8 >> 8) + 1, texture.width);
  const int y0 = ClampIndex(t8 >> 8, texture.height), y1 = ClampIndex((t8 >> 8) + 1, texture.height);
  const auto fx = static_cast<unsigned>(s8 & 255), fy = static_cast<unsigned>(t8 & 255);
  const std::uint32_t p00 = pixel::Load(texture.Pixel(x0, y0)), p10 = pixel::Load(texture.Pixel(x1, y0));
  const std::uint32_t p01 = pixel::Load(texture.Pixel(x0, y1)), p11 = pixel::Load(texture.Pixel(x1, y1));
  if ((p00 | p10 | p01 | p11) == 0) return 0;  // clear parts of a picture cost little
  // Down first, then across: the same order (and rounding) as the aligned-quad path.
  const Lanes left = pixel::Mix(pixel::Spread(p00), pixel::Spread(p01), fy);
  const Lanes right = pixel::Mix(pixel::Spread(p10), pixel::Spread(p11), fy);
  return pixel::Mix(left, right, fx);
}

// The pixels an aligned quad with corners a, b (across from a) and d (down from a) paints,
// unclipped: the same coverage as its two triangles, pixel centres in [left, right) × [top, bottom).
IntRect AlignedQuadPixels(const Vertex& a, const Vertex& b, const Vertex& d) {
  const std::int64_t ax = ToSubpixels(a.position.x), bx = ToSubpixels(b.position.x);
  const std::int64_t ay = ToSubpixels(a.position.y), dy = ToSubpixels(d.position.y);
  const auto firstCentreFrom = [](std::int64_t edge) { return static_cast<int>(CeilDiv(edge - kSub / 2, kSub)); };
  const int left = firstCentreFrom(std::min(ax, bx)), top = firstCentreFrom(std::min(ay, dy));
  return {left, top, firstCentreFrom(std::max(ax, bx)) - left, firstCentreFrom(std::max(ay, dy)) - top};
}

// A value that varies linearly over a triangle.
struct Plane {
  double base = 0, dx = 0, dy = 0;
  double At(double x, double y) const { return base + dx * x + dy * y; }
};

// The plane through three corners (px, py) holding values v.
Plane MakePlane(const double px[3], const double py[3], double v0, double v1, double v2) {
  const double e1x = px[1] - px[0], e1y = py[1] - py[0], e2x = px[2] - px[0], e2y = py[2] - py[0];
  const double det = e1x * e2y - e2x * e1y;
  const double dx = ((v1 - v0) * e2y - (v2 - v0) * e1y) / det;
  const double dy = ((v2 - v0) * e1x - (v1 - v0) * e2x) / det;
  return {v0 - dx * px[0] - dy * py[0], dx, dy};
}

// Paints `count` pixels from `target` on, two at a time: pairSource() gives the next two source
// pixels (the second is ignored when only one is left).
template <class PairSource>
void PaintRun(std::uint8_t* target, int count, PairSource pairSource) {
  int i = 0;
  for (; i + 2 <= count; i += 2) pixel::PaintPair(target + i * 4, pairSource(i));
  if (i < count) pixel::PaintOne(target + i * 4, pixel::First(pairSource(i)));
}

enum class TintKind { None, Uniform, Gradient };

// What one row of a triangle steps through, left to right, in 16.16 fixed point.
struct Span {
  std::int64_t s = 0, t = 0, ds = 0, dt = 0;  // texel coordinates
  std::int64_t tint[4] = {}, dTint[4] = {};   // premultiplied tint r, g, b, a in 0..256
};

template <bool kSampled, TintKind kTint>
void ShadeSpan(std::uint8_t* target, int count, const Image& texture, Lanes texel, Tint tint, Span span) {
  const auto next = [&] {
    Lanes source = texel;
    if constexpr (kSampled) {
      source = Sample(texture, span.s, span.t);
      span.s += span.ds;
      span.t += span.dt;
    }
    if constexpr (kTint == TintKind::Gradient) {
      unsigned here[4];
      for (int c = 0; c < 4; ++c) {
        here[c] = static_cast<unsigned>(std::clamp<std::int64_t>(span.tint[c] >> 16, 0, 256));
        span.tint[c] += span.dTint[c];
      }
      source = pixel::Modulate(source, Tint{here[0], here[1], here[2], here[3]});
    }
    return source;
  };
  const pixel::PixelPair tintPair = pixel::PairOf(tint);
  PaintRun(target, count, [&](int) {
    const Lanes first = next();
    const Lanes second = next();
    const pixel::PixelPair pair = pixel::PairOf(first, second);
    if constexpr (kTint == TintKind::Uniform) return pixel::Modulate(pair, tintPair);
    return pair;
  });
}

using SpanFunction = void (*)(std::uint8_t*, int, const Image&, Lanes, Tint, Span);

SpanFunction ChooseSpan(bool sampled, TintKind tint) {
  switch (tint) {
    case TintKind::None: return sampled ? ShadeSpan<true, TintKind::None> : ShadeSpan<false, TintKind::None>;
    case TintKind::Uniform: return sampled ? ShadeSpan<true, TintKind::Uniform> : ShadeSpan<false, TintKind::Uniform>;
    case TintKind::Gradient: break;
  }
  return sampled ? ShadeSpan<true, TintKind::Gradient> : ShadeSpan<false, TintKind::Gradient>;
}

// Mixes two texture rows into 16-bit lanes: row0 × (256 − weight) + row1 × weight, over 256.
void MixRows(std::uint16_t* out, const std::uint8_t* row0, const std::uint8_t* row1, unsigned weight, int texels) {
  const pixel::PixelPair w1 = pixel::PixelPair{} + static_cast<std::uint16_t>(weight), w0 = 256 - w1;
  int i = 0;
  for (; i + 2 <= texels; i += 2) {
    const pixel::PixelPair mixed = (pixel::LoadPair(row0 + i * 4) * w0 + pixel::LoadPair(row1 + i * 4) * w1 + 128) >> 8;
    std::memcpy(out + i * 4, &mixed, sizeof mixed);
  }
  if (i < texels) {
    const Lanes mixed = pixel::Mix(pixel::Spread(pixel::Load(row0 + i * 4)), pixel::Spread(pixel::Load(row1 + i * 4)), weight);
    std::memcpy(out + i * 4, &mixed, sizeof mixed);
  }
}

// Whether the `texels` pixels from `row` on are all clear (zero), looked at a few at a time so
// that a row with something in it is left soon.
bool AllClear(const std::uint8_t* row, int texels) {
  constexpr int kBatch = 16;
  int i = 0;
  for (; i + kBatch <= texels; i += kBatch) {
    std::uint32_t any = 0;
    for (int j = 0; j < kBatch; ++j) any |= pixel::Load(row + (i + j) * 4);
    if (any != 0) return false;
  }
  std::uint32_t any = 0;
  for (; i < texels; ++i) any |= pixel::Load(row + i * 4);
  return any == 0;
}

}  // namespace

void Rasterizer::Begin(Image& newTarget, IntRect newClip, const Image& newTexture) {
  target = &newTarget;
  clip = newClip;
  texture = &newTexture;
  sampled = newTexture.width != 1 || newTexture.height != 1;
  texel = pixel::Spread(pixel::Load(newTexture.Pixel(0, 0)));
}

void Rasterizer::FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (!Usable(a) || !Usable(b) || !Usable(c)) return;
  const Vertex* corner[3] = {&a, &b, &c};
  std::int64_t x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = ToSubpixels(corner[i]->position.x);
    y[i] = ToSubpixels(corner[i]->position.y);
  }
  const std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  if (area == 0) return;
  if (area < 0) {  // either winding is drawn: make it the one whose inside is positive
    std::swap(corner[1], corner[2]);
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
  }

  // Rows whose pixel centres lie within the triangle's height.
  const std::int64_t rowFirst =
      std::max<std::int64_t>(clip.y, CeilDiv(*std::min_element(y, y + 3) - kSub / 2, kSub));
  const std::int64_t rowLast =
      std::min<std::int64_t>(clip.Bottom() - 1, FloorDiv(*std::max_element(y, y + 3) - kSub / 2, kSub));
  if (rowFirst > rowLast) return;

  // Edge i runs from corner i to the next. A pixel is inside when every edge's value at its
  // centre is positive, or zero on a top or left edge (so neighbours sharing an edge never both
  // paint a pixel). Along a row the value is a × column + k; k grows by kStep per row.
  struct Edge {
    std::int64_t a, k, kStep;
  };
  Edge edges[3];
  const std::int64_t firstCentreY = rowFirst * kSub + kSub / 2;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const std::int64_t dx = x[j] - x[i], dy = y[j] - y[i];
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    edges[i] = {-dy * kSub, dx * (firstCentreY - y[i]) - dy * (kSub / 2 - x[i]) - (topLeft ? 0 : 1), dx * kSub};
  }

  // What the pixels show, as planes over the target (from the same rounded corners).
  const double px[3] = {x[0] / double{kSub}, x[1] / double{kSub}, x[2] / double{kSub}};
  const double py[3] = {y[0] / double{kSub}, y[1] / double{kSub}, y[2] / double{kSub}};
  Plane s, t, tintPlanes[4];
  if (sampled) {
    const auto texelX = [&](int i) { return double{corner[i]->uv.x} * texture->width - 0.5; };
    const auto texelY = [&](int i) { return double{corner[i]->uv.y} * texture->height - 0.5; };
    s = MakePlane(px, py, texelX(0), texelX(1), texelX(2));
    t = MakePlane(px, py, texelY(0), texelY(1), texelY(2));
  }
  TintKind tintKind = TintKind::Gradient;
  Tint tint = TintOf(a.color);
  Lanes constant = texel;
  if (a.color == b.color && a.color == c.color) {
    tintKind = tint == Tint{} ? TintKind::None : TintKind::Uniform;
    if (!sampled && tintKind == TintKind::Uniform) {  // one colour everywhere: tint it once
      constant = pixel::Modulate(texel, tint);
      tintKind = TintKind::None;
    }
  } else {
    double premultiplied[3][4];
    for (int i = 0; i < 3; ++i) {
      const Color& color = corner[i]->color;
      const double alpha = ClampUnit(color.a) * 256.0;
      premultiplied[i][0] = ClampUnit(color.r) * alpha;
      premultiplied[i][1] = ClampUnit(color.g) * alpha;
      premultiplied[i][2] = ClampUnit(color.b) * alpha;
      premultiplied[i][3] = alpha;
    }
    for (int ch = 0; ch < 4; ++ch) {
      tintPlanes[ch] = MakePlane(px, py, premultiplied[0][ch], premultiplied[1][ch], premultiplied[2][ch]);
    }
  }
  const SpanFunction shade = ChooseSpan(sampled, tintKind);

  for (std::int64_t row = rowFirst; row <= rowLast; ++row) {
    std::int64_t first = clip.x, last = clip.Right() - 1;
    for (Edge& edge : edges) {
      if (edge.a > 0) {
        first = std::max(first, CeilDiv(-edge.k, edge.a));
      } else if (edge.a < 0) {
        last = std::min(last, FloorDiv(edge.k, -edge.a));
      } else if (edge.k < 0) {
        last = first - 1;
      }
      edge.k += edge.kStep;
    }
    if (first > last) continue;
    const double centreX = static_cast<double>(first) + 0.5, centreY = static_cast<double>(row) + 0.5;
    Span span;
    if (sampled) {
      span = {ToFixed(s.At(centreX, centreY)), ToFixed(t.At(centreX, centreY)), ToFixed(s.dx), ToFixed(t.dx)};
    }
    if (tintKind == TintKind::Gradient) {
      for (int ch = 0; ch < 4; ++ch) {
        span.tint[ch] = ToFixed(tintPlanes[ch].At(centreX, centreY));
        span.dTint[ch] = ToFixed(tintPlanes[ch].dx);
      }
    }
    shade(target->Pixel(static_cast<int>(first), static_cast<int>(row)), static_cast<int>(last - first + 1), *texture,
          constant, tint, span);
  }
}

bool Rasterizer::IsAlignedQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const bool aligned = a.position.y == b.position.y && c.position.y == d.position.y &&
                       a.position.x == d.position.x && b.position.x == c.position.x && a.uv.y == b.uv.y &&
                       c.uv.y == d.uv.y && a.uv.x == d.uv.x && b.uv.x == c.uv.x && a.color == b.color &&
                       a.color == c.color && a.color == d.color;
  return aligned && Usable(a) && Usable(c);
}

bool Rasterizer::CoversWithOpaqueTint(const Vertex& a, const Vertex& b, const Vertex& d, IntRect region) {
  const IntRect covered = AlignedQuadPixels(a, b, d);
  return TintOf(a.color).a == 256 && covered.x <= region.x && covered.y <= region.y &&
         covered.Right() >= region.Right() && covered.Bottom() >= region.Bottom();
}

bool Rasterizer::OnlyOpaqueTexels(const Vertex& a, const Vertex& b, const Vertex& d, const Image& texture) {
  // Pixel centres sample between the texel centres the quad's corners map to and the next
  // ones; a texel more on each side allows for the rounding of the fixed-point steps.
  const auto texels = [](float uv0, float uv1, int size) {
    const auto texel = [size](float uv) {
      return static_cast<int>(std::floor(std::clamp(double{uv} * size - 0.5, -2.0, size + 1.0)));
    };
    return std::pair{std::max(std::min(texel(uv0), texel(uv1)) - 1, 0),
                     std::min(std::max(texel(uv0), texel(uv1)) + 2, size - 1)};
  };
  const auto [left, right] = texels(a.uv.x, b.uv.x, texture.width);
  const auto [top, bottom] = texels(a.uv.y, d.uv.y, texture.height);
  for (int y = top; y <= bottom; ++y) {
    std::uint32_t all = 0xFF000000u;
    const std::uint8_t* row = texture.Pixel(0, y);
    for (int x = left; x <= right; ++x) all &= pixel::Load(row + x * 4);
    if ((all >> 24) != 255) return false;
  }
  return true;
}

void Rasterizer::FillAlignedQuad(const Vertex& a, const Vertex& b, const Vertex& d) {
  const IntRect pixels = Intersect(AlignedQuadPixels(a, b, d), clip);
  if (pixels.Empty()) return;
  const Tint tint = TintOf(a.color);
  if (sampled) {
    SampleAlignedQuad(a, b, d, pixels, tint);
  } else {
    const Lanes source = pixel::Modulate(texel, tint);
    const pixel::PixelPair pair = pixel::PairOf(source, source);
    for (int row = pixels.y; row < pixels.Bottom(); ++row) {
      PaintRun(target->Pixel(pixels.x, row), pixels.width, [pair](int) { return pair; });
    }
  }
}

void Rasterizer::SampleAlignedQuad(const Vertex& a, const Vertex& b, const Vertex& d, IntRect pixels, Tint tint) {
  // u follows x alone and v follows y alone, so each column samples between the same two texels
  // on every row, and each row first mixes the two texture rows it reads (bilinear filtering
  // done as two passes). Texel -1 and texel `width` stand for the clamped edge texels.
  const int width = texture->width, height = texture->height;
  const double left = static_cast<double>(ToSubpixels(a.position.x)) / kSub;
  const double top = static_cast<double>(ToSubpixels(a.position.y)) / kSub;
  const double quadWidth = static_cast<double>(ToSubpixels(b.position.x)) / kSub - left;
  const double quadHeight = static_cast<double>(ToSubpixels(d.position.y)) / kSub - top;
  const double s0 = double{a.uv.x} * width - 0.5, t0 = double{a.uv.y} * height - 0.5;
  const double sPerPixel = (double{b.uv.x} - a.uv.x) * width / quadWidth;
  const double tPerPixel = (double{d.uv.y} - a.uv.y) * height / quadHeight;
  const auto texelAt = [&](int col) { return ToFixed(s0 + (col + 0.5 - left) * sPerPixel) >> 8; };  // 8-bit fraction
  const auto leftTexel = [width](std::int64_t s8) {
    return static_cast<int>(std::clamp<std::int64_t>(s8 >> 8, -1, width - 1));
  };
  const int texelFirst = std::min(leftTexel(texelAt(pixels.x)), leftTexel(texelAt(pixels.Right() - 1)));
  const int texelLast = std::max(leftTexel(texelAt(pixels.x)), leftTexel(texelAt(pixels.Right() - 1))) + 1;
  const int count = pixels.width;
  columns.resize(static_cast<std::size_t>(count) + 1);  // one spare: pairs may read one past the end
  for (int i = 0; i < count; ++i) {
    const std::int64_t s8 = texelAt(pixels.x + i);
    const auto w = static_cast<std::uint16_t>(s8 & 255), w0 = static_cast<std::uint16_t>(256 - w);
    ColumnSample& column = columns[static_cast<std::size_t>(i)];
    column.weights = pixel::PixelPair{w0, w0, w0, w0, w, w, w, w};
    column.left = static_cast<std::uint32_t>(leftTexel(s8) - texelFirst);
  }
  columns[static_cast<std::size_t>(count)] = columns[static_cast<std::size_t>(count) - 1];

  const int inside = std::max(texelFirst, 0), insideEnd = std::min(texelLast, width - 1) + 1;
  mixedRow.resize(static_cast<std::size_t>(texelLast - texelFirst + 1) * 4);
  std::uint16_t* const mixed = mixedRow.data();
  const auto clearTexel = [mixed](std::uint32_t i) {
    Lanes lanes;
    std::memcpy(&lanes, mixed + i * 4, sizeof lanes);
    return lanes == 0;
  };
  const auto clearColumn = [&](int i) {
    const std::uint32_t leftOne = columns[static_cast<std::size_t>(i)].left;
    return clearTexel(leftOne) && clearTexel(leftOne + 1);
  };
  const bool tinted = tint != Tint{};
  const pixel::PixelPair tintPair = pixel::PairOf(tint);

  for (int row = pixels.y; row < pixels.Bottom(); ++row) {
    const std::int64_t t8 = ToFixed(t0 + (row + 0.5 - top) * tPerPixel) >> 8;
    const std::uint8_t* row0 = texture->Pixel(inside, ClampIndex(t8 >> 8, height));
    const std::uint8_t* row1 = texture->Pixel(inside, ClampIndex((t8 >> 8) + 1, height));
    if (AllClear(row0, insideEnd - inside) && AllClear(row1, insideEnd - inside)) continue;  // nothing to paint
    MixRows(mixed + (inside - texelFirst) * 4, row0, row1, static_cast<unsigned>(t8 & 255), insideEnd - inside);
    if (texelFirst < 0) std::copy_n(mixed + 4, 4, mixed);
    if (texelLast == width) std::copy_n(mixed + (texelLast - texelFirst - 1) * 4, 4, mixed + (texelLast - texelFirst) * 4);

    // Leave out the columns at either end that only see clear texels.
    int start = 0, end = count;
    while (start < end && clearColumn(start)) ++start;
    while (end > start && clearColumn(end - 1)) --end;
    const ColumnSample* from = columns.data() + start;
    PaintRun(target->Pixel(pixels.x + start, row), end - start, [&](int i) {
      const ColumnSample& one = from[i];
      const ColumnSample& next = from[i + 1];
      pixel::PixelPair texels0, texels1;  // the left and right texel of each column
      std::memcpy(&texels0, mixed + one.left * 4, sizeof texels0);
      std::memcpy(&texels1, mixed + next.left * 4, sizeof texels1);
      const pixel::PixelPair source = pixel::MixAcross(texels0, one.weights, texels1, next.weights);
      return tinted ? pixel::Modulate(source, tintPair) : source;
    });
  }
}

}  // namespace glimmora
