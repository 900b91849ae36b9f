/*
 * Lays out a RIFF/WAVE file in a byte vector: a fixed 44-byte header, then the samples, low byte
 * first. MakeWav appends each chunk header and then patches the fmt fields at absolute offsets, so
 * the offsets hold just for this layout. Sine supplies mono samples to feed it.
 */
#pragma once
// WAV files written in code, so the tests need no binary fixtures.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string_view>
#include <vector>

namespace glimmora::audiotest {

struct WavFormat {
  std::uint16_t tag = 1;  // 1: integer PCM, 3: float
  int channels = 1;
  int sampleRate = 48000;
  int bits = 16;
};

// Byte offsets into a file MakeWav wrote, for tests that break one field.
inline constexpr std::size_t kTagOffset = 20, kChannelsOffset = 22, kRateOffset = 24, kBlockAlignOffset = 32,
                             kBitsOffset = 34, kDataTagOffset = 36, kDataSizeOffset = 40;

// Overwrites in place and never grows the vector, so both bytes must already exist. Bits above the
// low 16 are dropped.
inline void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  out[at] = static_cast<std::uint8_t>(value);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  PutU16(out, at, value & 0xFFFF);
  PutU16(out, at + 2, value >> 16);
}
inline void Append(std::vector<std::uint8_t>& out, std::string_view tag, std::uint32_t size) {
  out.insert(out.end(), tag.begin(), tag.end());
  out.resize(out.size() + 4);
  PutU32(out, out.size() - 4, size);
}

// `samples` interleaved, -1..1.
inline std::vector<std::uint8_t> MakeWav(const WavFormat& format, const std::vector<float>& samples) {
  const int sampleBytes = format.bits / 8;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * sampleBytes);
  std::vector<std::uint8_t> out;
  // The 36 counts what follows this size field before the samples: 4 for WAVE, 24 for the fmt
  // chunk, 8 for the data header. Two mono 16-bit samples give 40.
  Append(out, "RIFF", 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  Append(out, "fmt ", 16);
  // The fmt body must exist before the writes below, which only overwrite.
  out.resize(out.size() + 16);
  PutU16(out, kTagOffset, format.tag);
  PutU16(out, kChannelsOffset, format.channels);
  PutU32(out, kRateOffset, format.sampleRate);
  PutU32(out, 28, format.sampleRate * format.channels * sampleBytes);
  PutU16(out, kBlockAlignOffset, format.channels * sampleBytes);
  PutU16(out, kBitsOffset, format.bits);
  Append(out, "data", dataBytes);
  for (float sample : samples) {
    std::uint32_t word;
    // Float samples keep their bit pattern, so bits must be 32 for all four bytes to be written.
    if (format.tag == 3) {
      std::memcpy(&word, &sample, sizeof word);
    } else {
      // At 16 bits the scale is 32767, so 0.5 becomes 16383.5, rounds to 16384 and is stored as
      // bytes 0x00, 0x40.
      const double scale = std::ldexp(1.0, format.bits - 1) - 1;
      word = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(sample * scale)));
    }
    for (int i = 0; i < sampleBytes; ++i) out.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
  }
  return out;
}

// `seconds` of a sine at `hz` and `amplitude`, `rate` samples a second, mono.
inline std::vector<float> Sine(double hz, double seconds, int rate, double amplitude = 0.5) {
  std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  }
  return samples;
}

}  // namespace glimmora::audiotest
