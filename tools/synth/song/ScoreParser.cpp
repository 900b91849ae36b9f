/*
 * Reads a score line by line and builds the Song that the renderer plays, or the message for the
 * first thing wrong. A line goes to the handler of the open block, or to the song's own settings
 * when none is open. Patterns are kept in a map of their own and copied into tracks, shifted to
 * the track's current beat, so the Song holds plain notes and no patterns. Names must be defined
 * before use, because lookups happen as the lines are read. Once the text ends, music is checked
 * against its loop length.
 */
#include "tools/synth/song/ScoreParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace glimmora::synth {
namespace {

using Words = std::vector<std::string_view>;

// The words are views into the line, so the score text must outlive them; names that are kept are
// copied into strings. A carriage return counts as space, so files with Windows line ends read the
// same. No empty word comes out, which lets callers look at a word's first character without a
// check.
Words SplitWords(std::string_view line) {
  Words words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// A comment starts at a '#' that begins a word, so sharps such as C#5 stay notes.
std::string_view WithoutComment(std::string_view line) {
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '#' && (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t')) return line.substr(0, at);
  }
  return line;
}

// The whole text must be a number: "1.5x" is refused. from_chars takes no leading plus, so it is
// dropped here, which +N transposes rely on. It does accept "inf" and "nan", hence the finite
// check.
std::optional<double> Number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "3/4", "1.5" or "2": a positive length in beats.
std::optional<double> Duration(std::string_view text) {
  std::optional<double> value;
  if (std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    const std::optional<double> top = Number(text.substr(0, slash));
    const std::optional<double> bottom = Number(text.substr(slash + 1));
    // A bottom of 0 leaves the value empty, so it is refused below rather than divided by.
    if (top && bottom && *bottom > 0.0) value = *top / *bottom;
  } else {
    value = Number(text);
  }
  if (!value || *value <= 0.0) return std::nullopt;
  return value;
}

// "C4" is middle C (60), "F#5", "Bb3": an upper-case letter, an optional sharp or flat, an octave.
std::optional<float> Pitch(std::string_view text) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  // Bb3 starts at 11, the flat makes it 10, and 12 * (3 + 1) + 10 gives 58. C4 gives 12 * 5 + 0 =
  // 60.
  int semitone = kSteps[text[0] - 'A'];
  std::size_t at = 1;
  if (text[at] == '#') ++semitone, ++at;
  else if (text[at] == 'b') --semitone, ++at;
  const std::optional<double> octave = Number(text.substr(at));
  if (!octave || *octave != std::floor(*octave) || *octave < -1 || *octave > 9) return std::nullopt;
  return static_cast<float>(12 * (*octave + 1) + semitone);
}

std::optional<Wave> WaveNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Wave> kWaves[] = {
      {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
      {"noise", Wave::Noise}, {"pluck", Wave::Pluck},       {"drums", Wave::Drums}};
  for (const auto& [waveName, wave] : kWaves) {
    if (waveName == name) return wave;
  }
  return std::nullopt;
}

std::optional<FilterType> FilterNamed(std::string_view name) {
  if (name == "lowpass") return FilterType::LowPass;
  if (name == "bandpass") return FilterType::BandPass;
  if (name == "highpass") return FilterType::HighPass;
  return std::nullopt;
}

// A named run of notes or drum hits, ready to be placed in a track.
struct Pattern {
  // TrackEntry compares this with the instrument's wave, so drum hits and pitched notes do not
  // meet the wrong instrument.
  bool drums = false;
  std::vector<NoteEvent> notes{};  // beats from the pattern's start
  double beats = 0.0;
};

// Holds the state of one parse. It serves for a single Run: the song and the error are moved out
// at the end, and neither ok nor the line count is reset. The block being read is built in
// instrument, track or pattern and stored only when its end arrives.
class Parser {
 public:
  ParsedScore Run(std::string_view text) {
    while (!text.empty() && ok) {
      ++line;
      const std::size_t newline = text.find('\n');
      std::string_view current = text.substr(0, newline);
      text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
      current = WithoutComment(current);
      const Words words = SplitWords(current);
      if (!words.empty()) Statement(words);
    }
    if (ok && block != Block::None) Fail("'" + blockName + "' is not closed with end");
    if (ok) Finish();
    return {std::move(song), std::move(error)};
  }

 private:
  enum class Block { None, Instrument, Pattern, Beat, Track };

  void Fail(const std::string& why) {
    // The first error wins; handlers can therefore call Fail again while they unwind.
    if (!ok) return;
    ok = false;
    error = "line " + std::to_string(line) + ": " + why;
  }

  // Reads words[first...] into `out`; the first `required` of them must be there.
  bool Numbers(const Words& words, std::size_t first, std::initializer_list<float*> out, std::size_t required) {
    // The subtraction is unsigned, so first must not exceed the word count; callers with first
    // above 1 check the size beforehand.
    const std::size_t given = words.size() - first;
    if (given < required || given > out.size()) {
      Fail("'" + std::string(words[0]) + "' takes " + std::to_string(required) +
           (required == out.size() ? "" : " to " + std::to_string(out.size())) + " numbers");
      return false;
    }
    std::size_t at = first;
    for (float* target : out) {
      // Targets without a word keep their value, which is how optional numbers leave the defaults
      // standing.
      if (at == words.size()) break;
      const std::optional<double> value = Number(words[at]);
      if (!value) {
        Fail("'" + std::string(words[at]) + "' is not a number");
        return false;
      }
      *target = static_cast<float>(*value);
      ++at;
    }
    return true;
  }

  void Statement(const Words& words) {
    if (words[0] == "end" && words.size() == 1) return EndBlock();
    switch (block) {
      case Block::None: return SongStatement(words);
      case Block::Instrument: return InstrumentSetting(words);
      case Block::Pattern:
        for (std::string_view token : words) NoteToken(token);
        return;
      case Block::Beat: return BeatRow(words);
      case Block::Track: return TrackEntry(words);
    }
  }

  void SongStatement(const Words& words) {
    const std::string_view key = words[0];
    if (key == "instrument" || key == "pattern" || key == "beat" || key == "track") return OpenBlock(words);
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    if (key == "kind") {
      if (words.size() != 2 || (words[1] != "music" && words[1] != "effect")) return Fail("'kind' is music or effect");
      song.kind = words[1] == "music" ? SongKind::Music : SongKind::Effect;
    } else if (key == "tempo" && Numbers(words, 1, {&a}, 1)) {
      if (a <= 0.0f) return Fail("the tempo must be above 0");
      song.tempo = a;
    } else if ((key == "meter" || key == "bars") && Numbers(words, 1, {&a}, 1)) {
      if (a < 1.0f || a != std::floor(a)) return Fail("'" + std::string(key) + "' takes a whole number from 1");
      (key == "meter" ? song.meter : song.bars) = static_cast<int>(a);
    } else if (key == "peak" && Numbers(words, 1, {&a}, 1)) {
      if (a > 0.0f) return Fail("the peak must be at or below 0 dBFS");
      song.peakDb = a;
    } else if (key == "limit" && Numbers(words, 1, {&a}, 1)) {
      song.limitDb = std::min(a, 0.0f);
    } else if (key == "quality" && Numbers(words, 1, {&a}, 1)) {
      song.quality = std::clamp(a, -0.1f, 1.0f);
    } else if (key == "length" && Numbers(words, 1, {&a}, 1)) {
      song.maxSeconds = a;
    } else if (key == "reverb" && Numbers(words, 1, {&a, &b, &c, &d}, 4)) {
      song.reverb = {.room = std::clamp(a, 0.0f, 1.0f), .damp = std::clamp(b, 0.0f, 1.0f), .width = std::clamp(c, 0.0f, 1.0f)};
      song.reverbReturn = d;
    } else if (key == "echo" && Numbers(words, 1, {&a, &b, &c}, 3)) {
      song.echoBeats = a;
      song.echoFeedback = std::clamp(b, 0.0f, 0.95f);
      song.echoReturn = c;
    } else if (ok) {
      // A known key with bad numbers drops through the chain too, but with ok false, so its own
      // error stands.
      Fail("unknown statement '" + std::string(key) + "'");
    }
  }

  void OpenBlock(const Words& words) {
    const std::string_view key = words[0];
    const std::size_t expected = key == "instrument" || key == "pattern" ? 2 : 3;
    if (words.size() != expected) {
      return Fail("'" + std::string(key) + "' takes " + (expected == 2 ? "a name" : "a name and one more word"));
    }
    blockName = std::string(words[1]);
    if (key == "instrument") {
      // Checked because EndBlock stores with emplace, which would silently keep the first
      // definition.
      if (song.instruments.contains(blockName)) return Fail("instrument '" + blockName + "' is defined twice");
      block = Block::Instrument;
      instrument = Instrument();
    } else if (key == "track") {
      // A track needs its instrument already closed; TrackEntry relies on this when it looks the
      // name up with at().
      const auto found = song.instruments.find(std::string(words[2]));
      if (found == song.instruments.end()) return Fail("no instrument '" + std::string(words[2]) + "' is defined before this track");
      block = Block::Track;
      track = Track{.name = blockName, .instrument = found->first};
    } else {
      if (patterns.contains(blockName)) return Fail("pattern '" + blockName + "' is defined twice");
      block = key == "pattern" ? Block::Pattern : Block::Beat;
      pattern = Pattern{.drums = block == Block::Beat};
      // Length, velocity and gate start afresh here, so nothing written in one pattern leaks into
      // the next.
      cursor = 0.0;
      length = 1.0;
      velocity = 0.8f;
      gate = 0.9f;
      if (block == Block::Beat) {
        const std::optional<double> step = Duration(words[2]);
        if (!step) return Fail("'" + std::string(words[2]) + "' is not a step length");
        beatStep = *step;
        beatSteps = 0;
      }
    }
  }

  void EndBlock() {
    switch (block) {
      case Block::None: return Fail("'end' without a block to close");
      case Block::Instrument: song.instruments.emplace(blockName, instrument); break;
      case Block::Pattern:
      case Block::Beat: patterns.emplace(blockName, std::move(pattern)); break;
      case Block::Track: song.tracks.push_back(std::move(track)); break;
    }
    block = Block::None;
  }

  void InstrumentSetting(const Words& words) {
    const std::string_view key = words[0];
    Instrument& in = instrument;
    // Values that need clamping or converting pass through these; the rest are written straight
    // into the instrument, where an omitted optional number leaves the default.
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f;
    if (key == "wave" && words.size() == 2) {
      const std::optional<Wave> wave = WaveNamed(words[1]);
      if (!wave) return Fail("unknown wave '" + std::string(words[1]) + "'");
      in.wave = *wave;
    } else if (key == "pulse" && Numbers(words, 1, {&a}, 1)) {
      in.pulseWidth = std::clamp(a, 0.05f, 0.95f);
    } else if (key == "unison" && Numbers(words, 1, {&a, &b}, 2)) {
      // The fraction is dropped first, then the range applied: 2.9 gives 2, and 0.5 gives 0 and
      // then 1.
      in.unison = std::clamp(static_cast<int>(a), 1, 8);
      in.unisonCents = b;
    } else if (key == "fm" && Numbers(words, 1, {&in.fmRatio, &in.fmIndex, &in.fmDecay, &in.fmSustain}, 2)) {
      // The setting is checked against the wave read so far; a new instrument is a sine, so fm
      // also passes with no wave line before it.
      if (in.wave != Wave::Sine) return Fail("fm needs 'wave sine' before it");
    } else if (key == "pluck" && Numbers(words, 1, {&in.pluckRing, &in.pluckBrightness}, 1)) {
      in.pluckBrightness = std::clamp(in.pluckBrightness, 0.05f, 1.0f);
    } else if (key == "env" && Numbers(words, 1, {&a, &b, &c, &d}, 4)) {
      in.env = {.attack = a, .decay = b, .sustain = std::clamp(c, 0.0f, 1.0f), .release = d};
    } else if (key == "filter" && words.size() >= 3) {
      const std::optional<FilterType> type = FilterNamed(words[1]);
      if (!type) return Fail("unknown filter '" + std::string(words[1]) + "'");
      in.filter = *type;
      Numbers(words, 2, {&in.cutoff, &in.resonance, &in.keyTrack}, 1);
    } else if (key == "fenv" && Numbers(words, 1, {&a, &b, &c, &d, &e}, 5)) {
      in.filterEnvOctaves = a;
      in.filterEnv = {.attack = b, .decay = c, .sustain = std::clamp(d, 0.0f, 1.0f), .release = e};
    } else if (key == "vibrato" && Numbers(words, 1, {&in.vibratoRate, &in.vibratoDepth, &in.vibratoDelay}, 2)) {
    } else if (key == "sweep" && Numbers(words, 1, {&in.sweepFrom, &in.sweepTo, &in.sweepTime}, 3)) {
    } else if (key == "drive" && Numbers(words, 1, {&in.drive}, 1)) {
    } else if (key == "strum" && Numbers(words, 1, {&in.strum}, 1)) {
    } else if (key == "gain" && Numbers(words, 1, {&a}, 1)) {
      in.gain = std::pow(10.0f, a / 20.0f);
    } else if (key == "pan" && Numbers(words, 1, {&a}, 1)) {
      in.pan = std::clamp(a, -1.0f, 1.0f);
    } else if (key == "send" && Numbers(words, 1, {&in.reverbSend, &in.echoSend}, 1)) {
    } else if (ok) {
      Fail("unknown instrument setting '" + std::string(key) + "'");
    }
  }

  void NoteToken(std::string_view token) {
    // Statement hands over the rest of a line's tokens even after one fails.
    if (!ok) return;
    if (token == "|") {
      // Uses the meter read so far, so the score's meter line belongs before its patterns. With a
      // meter of 4, beat 8 is 2 bars and passes, beat 6 is 1.5 and fails. The tolerance absorbs
      // rounding from lengths such as 1/3.
      const double bars = cursor / song.meter;
      if (std::abs(bars - std::round(bars)) > 1e-6) {
        Fail("bar line at beat " + std::to_string(cursor) + " of '" + blockName + "' is not on a bar boundary");
      }
      return;
    }
    // Notes begin with an upper-case letter, so g0.5 cannot be mistaken for a G. The value holds
    // until the pattern ends or another replaces it.
    if (token[0] == 'v' || token[0] == 'g') {
      const std::optional<double> value = Number(token.substr(1));
      if (!value || *value < 0.0 || *value > 1.0) return Fail("'" + std::string(token) + "' needs a value from 0 to 1");
      (token[0] == 'v' ? velocity : gate) = static_cast<float>(*value);
      return;
    }
    const std::size_t colon = token.find(':');
    // A token without a length repeats the last one written: in "C4:1/2 D4" both last half a beat.
    // A rest's length carries on too.
    if (colon != std::string_view::npos) {
      const std::optional<double> written = Duration(token.substr(colon + 1));
      if (!written) return Fail("'" + std::string(token.substr(colon + 1)) + "' is not a length in beats");
      length = *written;
    }
    std::string_view pitches = token.substr(0, colon);
    if (pitches != "r") {
      // C4+E4+G4 makes three notes at the same beat with chord indexes 0, 1 and 2; time moves on
      // only once, after the loop.
      for (int chordIndex = 0; !pitches.empty(); ++chordIndex) {
        const std::size_t plus = pitches.find('+');
        const std::string_view name = pitches.substr(0, plus);
        const std::optional<float> midi = Pitch(name);
        if (!midi) return Fail("'" + std::string(name) + "' is not a note (like C4, F#5, Bb3) or r");
        pattern.notes.push_back({.beat = cursor, .beats = length, .gate = gate, .midi = *midi, .velocity = velocity,
                                 .chordIndex = chordIndex});
        pitches = plus == std::string_view::npos ? std::string_view() : pitches.substr(plus + 1);
      }
    }
    cursor += length;
    pattern.beats = cursor;
  }

  void BeatRow(const Words& words) {
    const std::optional<DrumVoice> voice = DrumVoiceNamed(words[0]);
    if (!voice) return Fail("unknown drum '" + std::string(words[0]) + "'");
    float gainDb = 0.0f;
    // The size is tested first because Numbers subtracts 2 from it.
    if (words.size() < 2 || !Numbers(words, 2, {&gainDb}, 0)) {
      if (ok) Fail("a drum row is a drum, its steps and an optional gain in dB");
      return;
    }
    const float rowGain = std::pow(10.0f, gainDb / 20.0f);
    int steps = 0;
    for (char step : words[1]) {
      if (step == '|') continue;
      float hit = 0.0f;
      switch (step) {
        case '.': break;
        case 'o': hit = 0.45f; break;
        case 'x': hit = 0.75f; break;
        case 'X': hit = 1.0f; break;
        default: return Fail(std::string("'") + step + "' is not a step (x X o .)");
      }
      if (hit > 0.0f) {
        // With a step of 0.25, the fourth mark sits at beat 0.75. Each row starts again from beat
        // 0, so the notes of a beat pattern are stored row by row and not in order of time.
        pattern.notes.push_back({.beat = steps * beatStep, .beats = beatStep, .velocity = hit * rowGain, .drum = voice});
      }
      ++steps;
    }
    // beatSteps is 0 until the first row, which sets the count the others must match. Sixteen
    // steps of 0.25 make a pattern of 4 beats.
    if (beatSteps != 0 && steps != beatSteps) return Fail("this row has " + std::to_string(steps) + " steps, the rows above " + std::to_string(beatSteps));
    beatSteps = steps;
    pattern.beats = steps * beatStep;
  }

  void TrackEntry(const Words& words) {
    if (words[0] == "rest") {
      float beats = 0.0f;
      // A rest adds no event; it only moves the track's end, where the next pattern begins.
      if (Numbers(words, 1, {&beats}, 1)) track.beats += beats;
      return;
    }
    const auto found = patterns.find(std::string(words[0]));
    if (found == patterns.end()) return Fail("no pattern '" + std::string(words[0]) + "' is defined before this track");
    const Pattern& played = found->second;
    const bool drumTrack = song.instruments.at(track.instrument).wave == Wave::Drums;
    if (played.drums != drumTrack) {
      return Fail(drumTrack ? "a drum track plays beat patterns only" : "beat pattern '" + found->first + "' needs a drum instrument");
    }
    int repeats = 1;
    float transpose = 0.0f;
    for (std::size_t i = 1; i < words.size(); ++i) {
      // x4 loses its x here and +3 its plus inside Number, so one test covers both forms. They can
      // come in either order.
      const std::optional<double> value = Number(words[i].substr(words[i][0] == 'x' ? 1 : 0));
      if (!value || *value != std::floor(*value)) return Fail("'" + std::string(words[i]) + "' is not xN (repeats) or +N/-N (semitones)");
      if (words[i][0] == 'x') repeats = static_cast<int>(*value);
      else transpose = static_cast<float>(*value);
    }
    for (int r = 0; r < repeats; ++r) {
      // Copied by value, because the pattern may be played again elsewhere. With the track at beat
      // 8 and a pattern of 4 beats played twice, a note at beat 1 lands on 9 and 13, and the track
      // ends at 16.
      for (NoteEvent note : played.notes) {
        note.beat += track.beats;
        note.midi += transpose;
        track.notes.push_back(note);
      }
      track.beats += played.beats;
    }
  }

  void Finish() {
    if (song.tracks.empty()) return Fail("the score has no track");
    // Effects have no loop to fill, so their tracks can differ in length.
    if (song.kind != SongKind::Music) return;
    // SongStatement accepts bars only from 1, so 0 means that none was given.
    if (song.bars == 0) return Fail("music needs 'bars' (the loop's length)");
    for (const Track& each : song.tracks) {
      if (std::abs(each.beats - song.LoopBeats()) > 1e-6) {
        return Fail("track '" + each.name + "' lasts " + std::to_string(each.beats) + " beats, the loop " +
                    std::to_string(song.LoopBeats()));
      }
    }
  }

  Song song;
  std::map<std::string, Pattern> patterns;
  int line = 0;
  bool ok = true;
  std::string error;

  Block block = Block::None;
  std::string blockName;
  Instrument instrument;
  Track track;
  Pattern pattern;
  double cursor = 0.0;  // where the next note of the open pattern starts, in beats
  double length = 1.0;  // the last written note length
  float velocity = 0.8f;
  float gate = 0.9f;
  double beatStep = 0.25;
  int beatSteps = 0;
};

}  // namespace

// A fresh Parser per call, so no state passes from one score to the next.
ParsedScore ParseScore(std::string_view text) { return Parser().Run(text); }

}  // namespace glimmora::synth
