/*
 * Turns the bytes of a RIFF/WAVE file into interleaved float samples. DecodeWav walks the chunk
 * list once, keeping the parsed format and a view of the sample data, and checks only afterwards
 * that both were found and fit together, so the two chunks may come in either order. ReadSample
 * then converts one sample at a time and relies on those checks having narrowed the encodings to
 * 16-bit and 24-bit PCM and 32-bit float.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/audio/AudioDecoding.h"

namespace glimmora {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t ReadU32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift, because a top byte of 0x80 or more shifted
  // by 24 would reach the sign bit of an int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
// Compares exactly four bytes, so `p` needs four readable bytes and `tag` four characters.
bool IsTag(const std::uint8_t* p, std::string_view tag) { return std::memcmp(p, tag.data(), 4) == 0; }

struct WavFormat {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

DecodedAudio Failure(std::string reason) {
  DecodedAudio audio;
  audio.error = std::move(reason);
  return audio;
}

std::optional<WavFormat> ParseFormat(std::span<const std::uint8_t> body) {
  if (body.size() < 16) return std::nullopt;
  WavFormat format;
  format.tag = ReadU16(&body[0]);
  format.channels = ReadU16(&body[2]);
  // Capped at 1073741824 so that the unsigned field can't turn negative in an int.
  format.sampleRate = static_cast<int>(std::min<std::uint32_t>(ReadU32(&body[4]), 1u << 30));
  format.blockAlign = ReadU16(&body[12]);
  format.bits = ReadU16(&body[14]);
  // The extensible header names the real format in the first two bytes of its sub-format id.
  if (format.tag == kFormatExtensible && body.size() >= 26) format.tag = ReadU16(&body[24]);
  return format;
}

float ReadSample(const std::uint8_t* p, const WavFormat& format) {
  if (format.tag == kFormatFloat) {
    float value;
    // Copied rather than read through a float pointer, since a sample may start at an unaligned
    // address.
    std::memcpy(&value, p, sizeof value);
    return std::isfinite(value) ? value : 0.0f;  // one bad sample must not poison the mix
  }
  // Going through int16 restores the sign: 0x8000 becomes -32768 and so -1.0, while 0x7FFF ends
  // just below 1.
  if (format.bits == 16) return static_cast<float>(static_cast<std::int16_t>(ReadU16(p))) / 32768.0f;
  // 24-bit: placed in the top of a 32-bit word so the sign extends.
  const std::int32_t word = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                      static_cast<std::uint32_t>(p[1]) << 16 |
                                                      static_cast<std::uint32_t>(p[2]) << 24);
  // Bytes 00 00 40 make the word 0x40000000, which gives 0.5.
  return static_cast<float>(word) / 2147483648.0f;
}

}  // namespace

DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !IsTag(&bytes[0], "RIFF") || !IsTag(&bytes[8], "WAVE")) return Failure("not a WAV file");

  std::optional<WavFormat> format;
  std::span<const std::uint8_t> data;
  bool hasData = false;
  std::size_t offset = 12;
  while (offset + 8 <= bytes.size()) {
    const std::uint8_t* header = &bytes[offset];
    // Can't wrap below zero, because the loop condition guarantees the eight header bytes.
    const std::size_t available = bytes.size() - offset - 8;
    std::size_t size = ReadU32(header + 4);
    if (size > available) {
      // Writers that stream often leave the data size unset; take what the file holds.
      if (!IsTag(header, "data")) return Failure("truncated chunk");
      size = available;
    }
    const std::span<const std::uint8_t> body = bytes.subspan(offset + 8, size);
    if (IsTag(header, "fmt ")) {
      format = ParseFormat(body);
      if (!format) return Failure("format chunk too short");
    } else if (IsTag(header, "data")) {
      // A view into the caller's bytes, not a copy; if there are several data chunks the last one
      // counts.
      data = body;
      hasData = true;
    }
    // A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14.
    offset += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  if (!format) return Failure("no format chunk");
  if (!hasData) return Failure("no data chunk");

  const bool supported = (format->tag == kFormatPcm && (format->bits == 16 || format->bits == 24)) ||
                         (format->tag == kFormatFloat && format->bits == 32);
  if (!supported) {
    return Failure("unsupported sample format (format " + std::to_string(format->tag) + ", " +
                   std::to_string(format->bits) + " bits)");
  }
  if (format->channels < 1 || format->channels > 2) {
    return Failure("unsupported channel count " + std::to_string(format->channels));
  }
  const int sampleBytes = format->bits / 8;
  // For 16-bit stereo this must be 2 * 2 = 4. Passing also proves the block size is not zero,
  // which the division below needs.
  if (format->blockAlign != sampleBytes * format->channels) return Failure("block size does not match the format");

  DecodedAudio audio;
  audio.sampleRate = format->sampleRate;
  audio.channels = format->channels;
  // Dividing first drops a partial frame: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4
  // samples.
  const std::size_t count = data.size() / format->blockAlign * format->channels;  // whole frames only
  audio.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) audio.samples[i] = ReadSample(&data[i * sampleBytes], *format);
  return audio;
}

}  // namespace glimmora
