#pragma once
// Ogg Vorbis files of a rendered sound, and reading them back to check what a player will hear
// (lossy coding can push a peak slightly above the one that went in). Music and effects are
// stereo at kSynthRate; the dialogue voices are mono at a lower rate, which speech needs no more
// than and which keeps them small.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {

// Stereo at kSynthRate, variable bit rate at `quality` (-0.1..1). `serial` names the stream;
// a fixed one makes the same sound encode to the same bytes. None if the encoder refuses.
std::optional<std::vector<std::uint8_t>> EncodeVorbis(const StereoBuffer& audio, float quality, int serial);

// Mono at `rate` Hz, otherwise as EncodeVorbis.
std::optional<std::vector<std::uint8_t>> EncodeVorbisMono(const std::vector<float>& samples, int rate, float quality,
                                                          int serial);

// None if the bytes are not a stereo Ogg Vorbis stream at kSynthRate.
std::optional<StereoBuffer> DecodeVorbis(std::span<const std::uint8_t> bytes);
// None if the bytes are not a mono Ogg Vorbis stream at `rate` Hz.
std::optional<std::vector<float>> DecodeVorbisMono(std::span<const std::uint8_t> bytes, int rate);

// Encodes so that the decoded file peaks at or below `ceiling`: if the coding overshoots, the
// sound is turned down by the overshoot and encoded again.
std::optional<std::vector<std::uint8_t>> EncodeWithinPeak(StereoBuffer audio, float quality, int serial, float ceiling);

}  // namespace glimmora::synth
