#pragma once
// Speech-like babble for the dialogue lines: one syllable per word of the line, shaped by the
// word (its first letter picks the consonant, its first vowel the vowel sound, trailing
// punctuation a pause), sung by a voice of the speaker's own. A source at the voice's pitch
// (a band-limited buzz with some breath) passes through three formant filters that glide from
// vowel to vowel, so it sounds spoken without saying anything in any language.
#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmora::synth {

struct Voice {
  float pitchHz = 220.0f;      // the voice's middle pitch
  float rangeSemitones = 3.0f; // how far syllables stray from it, up or down
  float formantScale = 1.0f;   // vocal tract: above 1 sounds smaller and younger, below 1 larger
  float brightness = 3000.0f;  // Hz where the buzz starts to fall off: higher is brighter
  float breath = 0.1f;         // 0..1 of breath noise mixed into the buzz
  float fill = 0.7f;           // 0..1 of each syllable's slot that is voiced: lower is choppier
  float vibratoDepth = 0.0f;   // semitones
  float vibratoRate = 5.5f;    // Hz
};

// `line` spoken over `seconds`, mono at kSynthRate, peak about 1; silent at both ends.
std::vector<float> RenderBabble(const Voice& voice, std::string_view line, float seconds, std::uint32_t seed);

// Syllables RenderBabble speaks for `line`: its words.
int SyllablesOf(std::string_view line);

}  // namespace glimmora::synth
