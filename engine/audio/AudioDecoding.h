#pragma once
// Turning file bytes into the engine's sample format: WAV and Ogg Vorbis decoders, and the
// conversion of their channels and rate to interleaved stereo at kAudioSampleRate.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace glimmora {

struct DecodedAudio {
  int sampleRate = 0;          // as the file says
  int channels = 0;            // 1 or 2
  std::vector<float> samples;  // interleaved, -1..1
  std::string error;           // why decoding failed; empty on success

  bool Ok() const { return error.empty(); }
};

// RIFF WAVE with 16-bit or 24-bit integer PCM, or 32-bit float; mono or stereo.
DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes);
// Ogg Vorbis, mono or stereo, decoded whole (OggReader decodes it as it is read).
DecodedAudio DecodeOgg(std::span<const std::uint8_t> bytes);

// The whole of `audio` through a FormatConverter.
std::vector<float> ToEngineFormat(const DecodedAudio& audio);

}  // namespace glimmora
