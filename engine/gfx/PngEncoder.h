#pragma once
// A PNG encoder that can be run a band of rows at a time, so a long encode can be spread over
// several short background steps (in the browser, a few milliseconds between frames each).
// Each row gets the PNG filter that suits it best (the smallest sum of absolute filtered
// bytes), and the filtered rows go through zlib's streaming deflate into IDAT chunks.
//   PngEncoder encoder(std::move(picture));
//   while (!encoder.Step()) {}  // or one Step per background step
//   std::vector<std::uint8_t> png = encoder.TakePng();
// EncodePng (Image.h) is this encoder run to the end at once.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Async.h"
#include "engine/gfx/Image.h"

namespace glimmora {

class PngEncoder {
 public:
  // Pixels a step encodes by default (whole rows, at least one): about 1.5 ms natively, a few
  // ms in the browser.
  static constexpr int kBandPixels = 16 * 1024;

  // Encodes `image` (premultiplied RGBA; written with straight alpha, as PNG expects).
  explicit PngEncoder(Image image);
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Encodes up to `rows` more rows (at least one); after the last one, ends the file. True once
  // the file is complete or the encode has failed.
  bool Step(int rows);
  // A step of about kBandPixels pixels.
  bool Step() { return Step(kBandPixels / std::max(image.width, 1)); }
  bool Done() const { return done; }
  // The finished file, only once Done(); empty when the picture was empty, or when the encode
  // failed (which logs why).
  std::vector<std::uint8_t> TakePng();

 private:
  void FilterRow(int y);
  bool Deflate(const std::uint8_t* data, std::size_t size, int flush);
  void WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size);
  void Fail(const char* what);

  Image image;
  z_stream stream{};
  bool streamOpen = false;
  bool done = false;
  int nextRow = 0;
  std::vector<std::uint8_t> straight, previous;  // this row and the one above, straight alpha
  std::vector<std::uint8_t> filtered;            // the chosen filter's byte, then the row
  std::array<std::vector<std::uint8_t>, 5> trial;  // the row under each of PNG's five filters
  std::vector<std::uint8_t> deflated;            // deflate's output, emitted as full IDAT chunks
  std::size_t deflatedUsed = 0;
  std::vector<std::uint8_t> png;
};

// Encodes `picture` on the background worker, a band of rows per step, then hands the PNG bytes
// (empty when the encode failed or the picture is empty) to `use` in a step of its own; the
// result is what `use` returns.
template <class Use>
auto EncodePngThen(Image picture, Use use) -> AsyncResult<std::invoke_result_t<Use, std::vector<std::uint8_t>>> {
  using T = std::invoke_result_t<Use, std::vector<std::uint8_t>>;
  auto encoder = std::make_shared<PngEncoder>(std::move(picture));
  return RunAsyncInSteps([encoder, use = std::move(use)]() mutable -> std::optional<T> {
    if (!encoder->Done()) {
      encoder->Step();
      return std::nullopt;
    }
    return use(encoder->TakePng());
  });
}

}  // namespace glimmora
