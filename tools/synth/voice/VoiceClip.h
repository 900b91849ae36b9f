#pragma once
// A dialogue line's voice clip as the game plays it: babble lasting one second longer than the
// line takes to type at the game's default rhythm, mono at a speech rate, at a gentle level.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/synth/voice/Babble.h"

namespace glimmora::synth {

inline constexpr int kVoiceRate = 24000;            // Hz; speech needs no more
inline constexpr float kTypingSecondsPerLetter = 0.05f;
inline constexpr float kVoiceAfterTyping = 1.0f;    // seconds the voice goes on after the typing
inline constexpr float kVoicePeakDb = -6.0f;        // well below the effects, which peak at -1 dBFS
inline constexpr float kVoiceQuality = 0.1f;        // Vorbis quality

// How long the clip of `line` (UTF-8) lasts.
float VoiceSeconds(std::string_view line);

// Mono samples at kVoiceRate peaking at kVoicePeakDb, silent at both ends.
std::vector<float> RenderVoiceClip(const Voice& voice, std::string_view line, std::uint32_t seed);

}  // namespace glimmora::synth
