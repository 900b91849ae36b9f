#pragma once
// A parsed score: the song's settings, its instruments, and each track as a flat list of notes
// (patterns, repeats and transpositions already expanded).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/dsp/Drums.h"
#include "tools/synth/dsp/Echo.h"
#include "tools/synth/dsp/Instrument.h"
#include "tools/synth/dsp/Reverb.h"

namespace glimmora::synth {

// Music loops seamlessly and lives in Audio/Music; an effect plays once and lives in Audio/SFX.
enum class SongKind { Music, Effect };

struct NoteEvent {
  double beat = 0.0;   // start, in beats from the start of the song
  double beats = 1.0;  // written length
  float gate = 1.0f;   // the part of the written length the key is held
  float midi = 60.0f;  // pitch; unused by drum hits
  float velocity = 0.8f;
  int chordIndex = 0;  // place among the notes of a chord, as written (strummed in this order)
  std::optional<DrumVoice> drum{};  // set on drum tracks
};

struct Track {
  std::string name;
  std::string instrument;
  std::vector<NoteEvent> notes{};
  double beats = 0.0;  // how long the track lasts, rests included
};

struct Song {
  SongKind kind = SongKind::Effect;
  double tempo = 60.0;  // beats per minute; an effect's default makes one beat one second
  int meter = 4;        // beats per bar
  int bars = 0;         // music: the loop's length
  float peakDb = -1.0f;                   // the finished file's peak, dBFS
  std::optional<float> limitDb;           // how far the limiter pulls peaks below the loudest
  std::optional<float> quality;           // Vorbis quality, -0.1..1
  float maxSeconds = 3.5f;                // effects are cut (with a fade) at this length
  ReverbSettings reverb;
  float reverbReturn = 0.0f;
  double echoBeats = 0.0;
  float echoFeedback = 0.35f;
  float echoReturn = 0.0f;
  std::map<std::string, Instrument> instruments;
  std::vector<Track> tracks;

  double SecondsPerBeat() const { return 60.0 / tempo; }
  double LoopBeats() const { return double(bars) * meter; }
  float Limit() const { return limitDb.value_or(kind == SongKind::Music ? -3.0f : -1.0f); }
  float Quality() const { return quality.value_or(kind == SongKind::Music ? 0.4f : 0.5f); }
};

}  // namespace glimmora::synth
