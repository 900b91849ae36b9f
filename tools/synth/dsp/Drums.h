#pragma once
// A drum kit made by synthesis: pitch-swept sines for kick and toms, noise plus tone for the
// snare, a metallic square cluster for hats and cymbals, noise bursts for the clap.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace glimmora::synth {

enum class DrumVoice { Kick, Snare, Clap, Hat, OpenHat, Shaker, Crash, TomLow, TomMid, TomHigh, Rim };

// The voice a score calls `name` ("kick", "snare", "clap", "hat", "openhat", "shaker", "crash",
// "tomlo", "tommid", "tomhi", "rim").
std::optional<DrumVoice> DrumVoiceNamed(std::string_view name);

// One hit at `velocity` (0..1), mono; `seed` picks its noise.
std::vector<float> RenderDrum(DrumVoice voice, float velocity, std::uint32_t seed);

}  // namespace glimmora::synth
