#include "engine/gfx/PngEncoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kChannels = 4;  // RGBA, 8 bits each
// Deflate's output is cut into IDAT chunks of this size (the last one shorter).
constexpr std::size_t kChunkBytes = 64 * 1024;
// zlib's level 4 with its filtered-data strategy: on the game's previews and screenshots, files
// about 15% smaller than stb's encoder made, in about half its time; level 6 saves another 5%
// at twice the time.
constexpr int kLevel = 4;

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// PNG's predictor for the Paeth filter, from the left, upper and upper-left bytes.
std::uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// How far a filtered byte is from zero, read as signed: summed over a row, the usual measure
// for choosing the filter that deflate packs best.
unsigned Distance(std::uint8_t filtered) { return static_cast<unsigned>(std::abs(static_cast<int>(static_cast<std::int8_t>(filtered)))); }

}  // namespace

PngEncoder::PngEncoder(Image picture) : image(std::move(picture)) {
  if (image.Empty()) {
    done = true;
    return;
  }
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, MAX_WBITS, 8, Z_FILTERED) != Z_OK) {
    Fail("cannot start deflate");
    return;
  }
  streamOpen = true;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * kChannels;
  straight.resize(rowBytes);
  previous.assign(rowBytes, 0);  // the row above the first one counts as zeros
  filtered.resize(rowBytes + 1);
  for (std::vector<std::uint8_t>& row : trial) row.resize(rowBytes);
  deflated.resize(kChunkBytes);

  png.assign(std::begin(kSignature), std::end(kSignature));
  std::vector<std::uint8_t> header;
  PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  WriteChunk("IHDR", header.data(), header.size());
}

PngEncoder::~PngEncoder() {
  if (streamOpen) deflateEnd(&stream);
}

bool PngEncoder::Step(int rows) {
  for (int row = 0; !done && row < std::max(rows, 1) && nextRow < image.height; ++row) {
    FilterRow(nextRow++);
    if (!Deflate(filtered.data(), filtered.size(), Z_NO_FLUSH)) return done;
  }
  if (!done && nextRow == image.height && Deflate(nullptr, 0, Z_FINISH)) {
    WriteChunk("IEND", nullptr, 0);
    deflateEnd(&stream);
    streamOpen = false;
    done = true;
  }
  return done;
}

std::vector<std::uint8_t> PngEncoder::TakePng() { return std::move(png); }

void PngEncoder::FilterRow(int y) {
  StraightAlpha(image.Pixel(0, y), static_cast<std::size_t>(image.width), straight.data());
  const std::size_t size = straight.size();
  std::array<unsigned long, 5> cost{};
  for (std::size_t i = 0; i < size; ++i) {
    const int x = straight[i], b = previous[i];
    const int a = i >= kChannels ? straight[i - kChannels] : 0;
    const int c = i >= kChannels ? previous[i - kChannels] : 0;
    const std::uint8_t under[5] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x - a),
                                   static_cast<std::uint8_t>(x - b), static_cast<std::uint8_t>(x - (a + b) / 2),
                                   static_cast<std::uint8_t>(x - Paeth(a, b, c))};
    for (std::size_t filter = 0; filter < trial.size(); ++filter) {
      trial[filter][i] = under[filter];
      cost[filter] += Distance(under[filter]);
    }
  }
  const std::size_t best = static_cast<std::size_t>(std::min_element(cost.begin(), cost.end()) - cost.begin());
  filtered[0] = static_cast<std::uint8_t>(best);
  std::memcpy(filtered.data() + 1, trial[best].data(), size);
  previous.swap(straight);
}

bool PngEncoder::Deflate(const std::uint8_t* data, std::size_t size, int flush) {
  stream.next_in = const_cast<Bytef*>(data);  // zlib's API is not const-correct; it only reads
  stream.avail_in = static_cast<uInt>(size);
  for (;;) {
    stream.next_out = deflated.data() + deflatedUsed;
    stream.avail_out = static_cast<uInt>(kChunkBytes - deflatedUsed);
    const int result = deflate(&stream, flush);
    deflatedUsed = kChunkBytes - stream.avail_out;
    if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && flush == Z_FINISH)) {
      Fail("deflate failed");
      return false;
    }
    const bool finished = result == Z_STREAM_END;
    if (deflatedUsed == kChunkBytes || (finished && deflatedUsed > 0)) {
      WriteChunk("IDAT", deflated.data(), deflatedUsed);
      deflatedUsed = 0;
    }
    if (flush == Z_FINISH ? finished : stream.avail_in == 0 && stream.avail_out > 0) return true;
  }
}

void PngEncoder::WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
  PutBigEndian32(png, static_cast<std::uint32_t>(size));
  const auto* typeBytes = reinterpret_cast<const std::uint8_t*>(type);
  png.insert(png.end(), typeBytes, typeBytes + 4);
  if (size > 0) png.insert(png.end(), data, data + size);
  uLong crc = crc32(0L, typeBytes, 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  PutBigEndian32(png, static_cast<std::uint32_t>(crc));
}

void PngEncoder::Fail(const char* what) {
  Log::Error(std::string("PngEncoder: ") + what + " (" + (stream.msg ? stream.msg : "no reason given") + ")");
  png.clear();
  done = true;
}

}  // namespace glimmora
