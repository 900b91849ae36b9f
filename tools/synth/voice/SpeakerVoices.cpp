#include "tools/synth/voice/SpeakerVoices.h"

#include <array>
#include <utility>

namespace glimmora::synth {
namespace {

// Pitch, range, vocal tract, brightness, breath, fill (choppy 0.5 .. legato 0.9), vibrato.
const std::array<std::pair<std::string_view, Voice>, 12> kVoices{{
    // The player: bright and young, in the middle of the cast.
    {"Player", {.pitchHz = 245, .rangeSemitones = 3.0f, .formantScale = 1.08f, .brightness = 3200, .breath = 0.12f, .fill = 0.72f}},
    // The designer: the one deep voice, measured and smooth.
    {"FezEdward", {.pitchHz = 112, .rangeSemitones = 2.5f, .formantScale = 0.84f, .brightness = 2200, .breath = 0.08f, .fill = 0.8f}},
    // Sunny Lucy: high, bouncy, quick.
    {"Lucy", {.pitchHz = 295, .rangeSemitones = 5.0f, .formantScale = 1.15f, .brightness = 3600, .breath = 0.1f, .fill = 0.6f}},
    // Strict Kate: crisp and level.
    {"Kate", {.pitchHz = 215, .rangeSemitones = 1.5f, .formantScale = 1.02f, .brightness = 4200, .breath = 0.04f, .fill = 0.78f}},
    // Loud Leila: punchy and jumpy.
    {"Leila", {.pitchHz = 260, .rangeSemitones = 4.5f, .formantScale = 1.05f, .brightness = 4000, .breath = 0.14f, .fill = 0.55f}},
    // Shy Nana: the highest, soft and breathy.
    {"Nana", {.pitchHz = 330, .rangeSemitones = 2.0f, .formantScale = 1.2f, .brightness = 1900, .breath = 0.28f, .fill = 0.75f}},
    // The pop idol: sing-song, with vibrato.
    {"Singer", {.pitchHz = 275, .rangeSemitones = 6.0f, .formantScale = 1.1f, .brightness = 3400, .breath = 0.08f, .fill = 0.88f,
                .vibratoDepth = 0.35f, .vibratoRate = 5.5f}},
    // Cosy Cela: warm, low and calm.
    {"Cela", {.pitchHz = 200, .rangeSemitones = 2.0f, .formantScale = 0.98f, .brightness = 2100, .breath = 0.2f, .fill = 0.82f}},
    // Cool Annet: even and smooth.
    {"Annet", {.pitchHz = 190, .rangeSemitones = 1.5f, .formantScale = 0.97f, .brightness = 2800, .breath = 0.1f, .fill = 0.86f}},
    // Vivian: low, slow and drawn out.
    {"Vivian", {.pitchHz = 172, .rangeSemitones = 3.0f, .formantScale = 0.94f, .brightness = 2500, .breath = 0.14f, .fill = 0.9f,
                .vibratoDepth = 0.1f, .vibratoRate = 4.0f}},
    // The keeper: older and theatrical, swooping.
    {"StoreKeeper", {.pitchHz = 165, .rangeSemitones = 5.5f, .formantScale = 0.92f, .brightness = 2600, .breath = 0.16f, .fill = 0.7f,
                     .vibratoDepth = 0.25f, .vibratoRate = 6.0f}},
    // The tutorial's guide star: small, twinkly and light, a little sing-song.
    {"Guide", {.pitchHz = 345, .rangeSemitones = 4.5f, .formantScale = 1.22f, .brightness = 3900, .breath = 0.12f, .fill = 0.64f,
               .vibratoDepth = 0.15f, .vibratoRate = 6.5f}},
}};

}  // namespace

std::optional<Voice> VoiceOf(std::string_view speaker) {
  for (const auto& [name, voice] : kVoices) {
    if (name == speaker) return voice;
  }
  return std::nullopt;
}

}  // namespace glimmora::synth
