#include "tools/synth/voice/Babble.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/StateVariableFilter.h"
#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {
namespace {

constexpr float kLeadSeconds = 0.06f;   // silence before the first syllable
constexpr float kTailSeconds = 0.25f;   // and after the last, for the release to end
constexpr float kAttack = 0.03f;        // a syllable's vowel swells in over this
constexpr float kRelease = 0.06f;       // and fades out over this
constexpr float kGlideSeconds = 0.025f; // formants and pitch glide between syllables this fast
constexpr int kRetuneFrames = 16;       // filters are retuned this often

enum class Onset { None, Fricative, Hiss, Stop, Sonorant };

struct Formants {
  float f1, f2, f3;
};

// A young woman's vowel formants; the voice's formantScale moves them for each speaker.
Formants VowelOf(char vowel) {
  switch (vowel) {
    case 'a': return {850.0f, 1610.0f, 2850.0f};
    case 'e': return {560.0f, 2100.0f, 2950.0f};
    case 'i': case 'y': return {330.0f, 2700.0f, 3300.0f};
    case 'o': return {520.0f, 960.0f, 2700.0f};
    default: return {370.0f, 900.0f, 2600.0f};  // u
  }
}

Onset OnsetOf(char first) {
  switch (first) {
    case 's': case 'z': case 'c': case 'x': return Onset::Hiss;
    case 'f': case 'h': case 'v': return Onset::Fricative;
    case 'p': case 'b': case 't': case 'd': case 'k': case 'g': case 'q': return Onset::Stop;
    case 'm': case 'n': case 'l': case 'r': case 'w': case 'j': return Onset::Sonorant;
    default: return Onset::None;
  }
}

float OnsetSeconds(Onset onset) {
  switch (onset) {
    case Onset::Hiss: return 0.07f;
    case Onset::Fricative: return 0.05f;
    case Onset::Stop: return 0.035f;
    case Onset::Sonorant: return 0.04f;
    case Onset::None: break;
  }
  return 0.0f;
}

struct Syllable {
  float start = 0.0f;   // seconds: the consonant starts here
  float vowel = 0.0f;   // the vowel starts here
  float end = 0.0f;     // and has faded out here
  float attack = 0.0f, release = 0.0f;  // seconds, within vowel..end
  Onset onset = Onset::None;
  Formants formants{};
  float semitones = 0.0f;  // pitch against the voice's middle
  float loudness = 1.0f;
};

struct Word {
  int letters = 0;
  char first = 'a', vowel = 'a';
  float pauseAfter = 0.0f;  // in syllable weights
  bool question = false, exclaim = false;
};

std::vector<Word> WordsOf(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    const std::size_t start = at;
    while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    if (at == start) break;
    Word word;
    bool vowelFound = false, firstFound = false;
    for (std::size_t i = start; i < at; ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i])));
      if (!std::isalpha(static_cast<unsigned char>(c))) continue;
      ++word.letters;
      if (!firstFound) word.first = c, firstFound = true;
      if (!vowelFound && std::string_view("aeiouy").find(c) != std::string_view::npos) word.vowel = c, vowelFound = true;
    }
    const std::string_view tail = line.substr(start, at - start);
    if (tail.ends_with("...") || tail.ends_with("\xE2\x80\xA6")) {
      word.pauseAfter = 1.2f;
    } else if (!tail.empty() && std::string_view(".!?").find(tail.back()) != std::string_view::npos) {
      word.pauseAfter = 0.9f;
    } else if (!tail.empty() && std::string_view(",;:").find(tail.back()) != std::string_view::npos) {
      word.pauseAfter = 0.5f;
    }
    word.question = tail.find('?') != std::string_view::npos;
    word.exclaim = tail.find('!') != std::string_view::npos;
    words.push_back(word);
  }
  return words;
}

// Lays the words out over the clip: each takes a slot by its length, pauses after punctuation;
// the pitch falls gently over each sentence and rises on a question.
std::vector<Syllable> PlanSyllables(const Voice& voice, const std::vector<Word>& words, float seconds, Noise& noise) {
  auto weightOf = [](const Word& word) { return 0.8f + 0.12f * static_cast<float>(std::min(word.letters, 10)); };
  float total = 0.0f;
  for (const Word& word : words) total += weightOf(word) + word.pauseAfter;
  total -= words.empty() ? 0.0f : words.back().pauseAfter;  // no pause after the last word
  const float spoken = std::max(0.1f, seconds - kLeadSeconds - kTailSeconds);
  const float perWeight = total > 0.0f ? spoken / total : 0.0f;

  std::vector<Syllable> syllables;
  float at = kLeadSeconds;
  int inSentence = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const Word& word = words[i];
    const float slot = weightOf(word) * perWeight;
    Syllable syllable;
    syllable.onset = OnsetOf(word.first);
    syllable.start = at;
    syllable.vowel = at + std::min(OnsetSeconds(syllable.onset), 0.3f * slot);
    syllable.end = std::max(syllable.vowel + kAttack + kRelease, at + slot * voice.fill);
    const Formants vowel = VowelOf(word.vowel);
    syllable.formants = {vowel.f1 * voice.formantScale, vowel.f2 * voice.formantScale, vowel.f3 * voice.formantScale};
    const float declination = -0.35f * static_cast<float>(inSentence);
    syllable.semitones = std::max(-voice.rangeSemitones, declination) + 0.6f * voice.rangeSemitones * noise.Next();
    if (word.question) syllable.semitones = voice.rangeSemitones * 1.3f;
    syllable.loudness = (word.exclaim ? 1.0f : 0.8f) + 0.1f * noise.Next();
    syllables.push_back(syllable);
    at += slot;
    if (i + 1 < words.size()) at += word.pauseAfter * perWeight;
    inSentence = word.pauseAfter >= 0.9f ? 0 : inSentence + 1;
  }
  // A syllable is silent again before the next begins, so no sound is ever cut off.
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    Syllable& s = syllables[i];
    if (i + 1 < syllables.size()) s.end = std::min(s.end, syllables[i + 1].start);
    s.end = std::min(s.end, seconds - 0.02f);
    const float vowel = std::max(0.0f, s.end - s.vowel);
    s.attack = std::min(kAttack, 0.4f * vowel);
    s.release = std::min(kRelease, 0.5f * vowel);
  }
  return syllables;
}

// 0 → 1 over `length` seconds from `from`, smoothly (raised cosine).
float Rise(float t, float from, float length) {
  if (t <= from) return 0.0f;
  if (t >= from + length) return 1.0f;
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * (t - from) / length);
}

}  // namespace

int SyllablesOf(std::string_view line) { return static_cast<int>(WordsOf(line).size()); }

std::vector<float> RenderBabble(const Voice& voice, std::string_view line, float seconds, std::uint32_t seed) {
  Noise noise(seed);
  const std::vector<Syllable> syllables = PlanSyllables(voice, WordsOf(line), seconds, noise);
  std::vector<float> out(static_cast<std::size_t>(seconds * kSynthRate), 0.0f);
  if (syllables.empty()) return out;

  StateVariableFilter tilt(FilterType::LowPass), f1(FilterType::BandPass), f2(FilterType::BandPass),
      f3(FilterType::BandPass), hiss(FilterType::BandPass), frication(FilterType::BandPass), burst(FilterType::BandPass);
  tilt.Tune(voice.brightness, 0.6f);
  frication.Tune(1800.0f * voice.formantScale, 1.0f);
  hiss.Tune(5200.0f * std::sqrt(voice.formantScale), 2.5f);
  burst.Tune(2200.0f * voice.formantScale, 1.2f);
  const float glide = 1.0f - std::exp(-1.0f / (kGlideSeconds * kSynthRate));
  Formants now = syllables.front().formants;
  float semitones = syllables.front().semitones;
  double phase = 0.0;
  std::size_t current = 0;

  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSynthRate;
    while (current + 1 < syllables.size() && t >= syllables[current + 1].start) ++current;
    const Syllable& s = syllables[current];

    // Pitch and vowel glide toward the syllable's own; a sonorant starts from a nasal murmur.
    Formants target = s.formants;
    if (s.onset == Onset::Sonorant && t < s.vowel + 0.03f) target = {300.0f * voice.formantScale, 1250.0f * voice.formantScale, target.f3};
    semitones += glide * (s.semitones - semitones);
    now.f1 += glide * (target.f1 - now.f1);
    now.f2 += glide * (target.f2 - now.f2);
    now.f3 += glide * (target.f3 - now.f3);
    if (i % kRetuneFrames == 0) {
      f1.Tune(now.f1, now.f1 / 90.0f);
      f2.Tune(now.f2, now.f2 / 130.0f);
      f3.Tune(now.f3, now.f3 / 200.0f);
    }
    const float vibrato = voice.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * voice.vibratoRate * t);
    const double hz = voice.pitchHz * std::exp2((semitones + vibrato) / 12.0f);
    const double step = hz / kSynthRate;
    const float buzz = tilt.Process(WaveSample(Wave::Saw, phase, step, 0.5f));
    phase = std::fmod(phase + step, 1.0);
    const float white = noise.Next();
    const float source = (1.0f - voice.breath) * buzz + voice.breath * 0.5f * white;
    const float voiced = f1.Process(source) + 0.5f * f2.Process(source) + 0.25f * f3.Process(source);

    // A sonorant hums in at half strength from the syllable's start and grows into the vowel.
    const bool sonorant = s.onset == Onset::Sonorant;
    const float swell = sonorant ? 0.5f + 0.5f * Rise(t, s.start, s.vowel - s.start) : 1.0f;
    const float level = Rise(t, sonorant ? s.start : s.vowel, s.attack) * (1.0f - Rise(t, s.end - s.release, s.release)) *
                        s.loudness * swell;
    float consonant = 0.0f;
    if (t >= s.start && t < s.vowel + s.attack) {
      // Hiss and frication swell over the onset, a stop is a closure and then a short burst; each
      // fades out while the vowel swells in, so consonant and vowel make one syllable.
      const float length = s.vowel - s.start;
      const bool stop = s.onset == Onset::Stop;
      const float from = stop ? s.start + 0.5f * length : s.start;
      const float fadeFrom = s.vowel - 0.3f * length;
      const float shape = Rise(t, from, 0.2f * length) * (1.0f - Rise(t, fadeFrom, s.vowel + s.attack - fadeFrom));
      if (s.onset == Onset::Hiss) consonant = 0.3f * shape * hiss.Process(white);
      if (s.onset == Onset::Fricative) consonant = 0.2f * shape * frication.Process(white);
      if (stop) consonant = 0.3f * shape * burst.Process(white);
    } else {
      for (StateVariableFilter* rest : {&hiss, &frication, &burst}) rest->Process(0.0f);  // ring out between syllables
    }
    out[i] = level * voiced + consonant * s.loudness;
  }
  float peak = 0.0f;
  for (float sample : out) peak = std::max(peak, std::abs(sample));
  if (peak > 0.0f) {
    for (float& sample : out) sample /= peak;
  }
  return out;
}

}  // namespace glimmora::synth
