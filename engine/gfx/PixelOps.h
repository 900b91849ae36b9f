#pragma once
// Integer pixel arithmetic for the software renderer. Pixels are premultiplied RGBA8 widened to
// 16-bit lanes, so the product of two 8-bit values never spills into the next channel:
//  - Lanes: one pixel in a 64-bit word (R, G, B, A from the low end), for scalar code;
//  - PixelPair: two pixels in one 128-bit vector, for inner loops. It uses the compiler's vector
//    extension (GCC and Clang), which becomes SSE2 on x86, NEON on ARM and SIMD128 on the web.
// Colour lanes never exceed their alpha lane (that is what premultiplied means), which keeps
// every blend within 0..255; a picture that breaks this gets wrong colours, nothing worse.
#include <bit>
#include <cstdint>
#include <cstring>

namespace glimmora::pixel {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

using Lanes = std::uint64_t;
inline constexpr Lanes kLaneMask = 0x00FF00FF00FF00FFull;
inline constexpr Lanes kLaneHalf = 0x0080008000800080ull;

inline std::uint32_t Load(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}
inline void Store(std::uint8_t* p, std::uint32_t word) { std::memcpy(p, &word, 4); }

inline Lanes Spread(std::uint32_t rgba) {
  const Lanes x = (rgba | (Lanes{rgba} << 16)) & 0x0000FFFF0000FFFFull;
  return (x | (x << 8)) & kLaneMask;
}
inline std::uint32_t Pack(Lanes lanes) {
  const Lanes x = (lanes | (lanes >> 8)) & 0x0000FFFF0000FFFFull;
  return static_cast<std::uint32_t>(x | (x >> 16));
}
inline unsigned AlphaOf(Lanes lanes) { return static_cast<unsigned>(lanes >> 48); }

// a × (256 − f) + b × f, over 256 and rounded, in every lane; f in 0..256.
inline Lanes Mix(Lanes a, Lanes b, unsigned f) { return ((a * (256 - f) + b * f + kLaneHalf) >> 8) & kLaneMask; }

// A premultiplied tint, each channel in 0..256 (256 = 1).
struct Tint {
  unsigned r = 256, g = 256, b = 256, a = 256;
  friend constexpr bool operator==(Tint, Tint) = default;
};

inline Lanes Modulate(Lanes c, Tint t) {
  const auto channel = [c](int shift, unsigned factor) { return ((((c >> shift) & 0xFF) * factor + 128) >> 8) << shift; };
  return channel(0, t.r) | channel(16, t.g) | channel(32, t.b) | channel(48, t.a);
}

using PixelPair = std::uint16_t __attribute__((vector_size(16)));
using PairWords = std::uint64_t __attribute__((vector_size(16)));

inline PixelPair PairOf(Lanes first, Lanes second) { return reinterpret_cast<PixelPair>(PairWords{first, second}); }
inline Lanes First(PixelPair pair) { return reinterpret_cast<PairWords>(pair)[0]; }
inline Lanes Second(PixelPair pair) { return reinterpret_cast<PairWords>(pair)[1]; }
inline PixelPair PairOf(Tint t) {
  const auto r = static_cast<std::uint16_t>(t.r), g = static_cast<std::uint16_t>(t.g);
  const auto b = static_cast<std::uint16_t>(t.b), a = static_cast<std::uint16_t>(t.a);
  return PixelPair{r, g, b, a, r, g, b, a};
}

// Two RGBA8 pixels (8 bytes) in and out. (Written so that the compiler widens with a single
// unpack instruction.)
inline PixelPair LoadPair(const std::uint8_t* p) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  using Widened = std::uint16_t __attribute__((vector_size(32)));
  Lanes bits;
  std::memcpy(&bits, p, 8);
  const Widened widened = __builtin_convertvector(reinterpret_cast<Bytes>(PairWords{bits, 0}), Widened);
  return __builtin_shufflevector(widened, widened, 0, 1, 2, 3, 4, 5, 6, 7);
}
inline void StorePair(std::uint8_t* p, PixelPair pair) {
  using Bytes = std::uint8_t __attribute__((vector_size(8)));
  const Bytes bytes = __builtin_convertvector(pair, Bytes);
  std::memcpy(p, &bytes, 8);
}

// Two horizontal mixes at once: each `texels` holds a left and a right texel, each `weights`
// their weights (256 − f four times, then f four times). The result holds both mixed pixels.
inline PixelPair MixAcross(PixelPair texels0, PixelPair weights0, PixelPair texels1, PixelPair weights1) {
  const PixelPair weighted0 = texels0 * weights0, weighted1 = texels1 * weights1;
  return (__builtin_shufflevector(weighted0, weighted1, 0, 1, 2, 3, 8, 9, 10, 11) +
          __builtin_shufflevector(weighted0, weighted1, 4, 5, 6, 7, 12, 13, 14, 15) + 128) >> 8;
}

// Every lane × the matching lane of f / 256, rounded; f lanes in 0..256.
inline PixelPair Modulate(PixelPair c, PixelPair f) { return (c * f + 128) >> 8; }

// Source over target, for both pixels: source + target × (1 − source alpha).
inline PixelPair Over(PixelPair source, PixelPair target) {
  const PixelPair alpha = __builtin_shufflevector(source, source, 3, 3, 3, 3, 7, 7, 7, 7);
  return source + ((target * (256 - alpha - (alpha >> 7)) + 128) >> 8);
}

// Paints two source pixels over the two target pixels at `target`.
inline void PaintPair(std::uint8_t* target, PixelPair source) {
  const Lanes first = First(source), second = Second(source);
  if ((first | second) == 0) return;
  if ((AlphaOf(first) & AlphaOf(second)) == 255) {
    StorePair(target, source);
  } else {
    StorePair(target, Over(source, LoadPair(target)));
  }
}

// Paints one source pixel over the target pixel at `target`.
inline void PaintOne(std::uint8_t* target, Lanes source) {
  if (source == 0) return;
  Store(target, Pack(First(Over(PairOf(source, 0), PairOf(Spread(Load(target)), 0)))));
}

}  // namespace glimmora::pixel
