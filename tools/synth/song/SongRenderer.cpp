/*
 * Renders each track's notes to a mono line, pans the lines into one stereo mix with shared reverb
 * and echo buses, and masters the result. MixSong does the mixing and can be called alone;
 * RenderSong calls it first and then loops or trims, limits and sets the peak. Both work on sample
 * frames, so times in beats go through the song's tempo and then FrameAt.
 */
#include "tools/synth/song/SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/Limiter.h"
#include "tools/synth/dsp/LoopFold.h"
#include "tools/synth/dsp/StateVariableFilter.h"

namespace glimmora::synth {
namespace {

// Room left after the last note for the reverb and echo to die away.
constexpr double kTailSeconds = 4.0;
// Below this nothing is heard on a phone; removing it leaves headroom for what is.
constexpr float kHighPassHz = 30.0f;
// One-shots end where they fall below this, relative to their peak.
constexpr float kSilenceFloorDb = -60.0f;

// Rounds to the nearest frame; seconds must not be negative, because the result is unsigned.
std::size_t FrameAt(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSynthRate)); }

// Sound past the end of the line is dropped, and a start beyond the end adds nothing: the inner
// min keeps the subtraction from wrapping below zero.
void AddAt(std::vector<float>& into, const std::vector<float>& sound, std::size_t start) {
  const std::size_t count = std::min(sound.size(), into.size() - std::min(start, into.size()));
  for (std::size_t i = 0; i < count; ++i) into[start + i] += sound[i];
}

// The track's notes, one after another, into one mono line.
std::vector<float> RenderTrack(const Song& song, const Track& track, std::size_t trackIndex, std::size_t frames) {
  const Instrument& instrument = song.instruments.at(track.instrument);
  std::vector<float> line(frames, 0.0f);
  for (std::size_t n = 0; n < track.notes.size(); ++n) {
    const NoteEvent& note = track.notes[n];
    // The seed depends only on the track's and note's places, so a rerun gives each note the same
    // seed; inserting a track or note changes the seeds of those after it.
    const auto seed = static_cast<std::uint32_t>(trackIndex * 7919 + n * 104729 + 1);
    const std::vector<float> sound =
        note.drum ? RenderDrum(*note.drum, note.velocity, seed)
                  : RenderNote(instrument, note.midi, note.velocity,
                               static_cast<float>(note.beats * note.gate * song.SecondsPerBeat()), seed);
    AddAt(line, sound, FrameAt(note.beat * song.SecondsPerBeat() + note.chordIndex * instrument.strum));
  }
  return line;
}

// When the last note has ended, releases included, in seconds.
double LastSound(const Song& song) {
  // Music counts at least its whole loop, so the mix covers the loop even when the tracks stop
  // early.
  double end = song.kind == SongKind::Music ? song.LoopBeats() * song.SecondsPerBeat() : 0.0;
  for (const Track& track : song.tracks) {
    const Instrument& instrument = song.instruments.at(track.instrument);
    for (const NoteEvent& note : track.notes) {
      const double held = note.beats * note.gate * song.SecondsPerBeat();
      // Drum hits have no envelope to ask, so each is allowed a flat 2.5 seconds.
      const double ring = note.drum ? 2.5 : instrument.env.End(static_cast<float>(held));
      end = std::max(end, note.beat * song.SecondsPerBeat() + note.chordIndex * instrument.strum + ring);
    }
  }
  return end;
}

}  // namespace

StereoBuffer MixSong(const Song& song) {
  const std::size_t frames = FrameAt(LastSound(song) + kTailSeconds);
  StereoBuffer dry(frames), toRoom(frames), toEcho(frames);
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    const Instrument& instrument = song.instruments.at(track.instrument);
    const std::vector<float> line = RenderTrack(song, track, t, frames);
    // Constant-power pan: the track sounds as loud wherever it sits.
    const float angle = (instrument.pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    // Pan -1 gives angle 0, all left; pan 0 gives 0.707 on both sides, whose squares add up to 1.
    const float left = std::cos(angle) * instrument.gain;
    const float right = std::sin(angle) * instrument.gain;
    // The return level is multiplied into the send here: a send of 0.5 with a return of 0.4 feeds
    // the room at 0.2.
    const float room = instrument.reverbSend * song.reverbReturn;
    const float echo = instrument.echoSend * song.echoReturn;
    for (std::size_t i = 0; i < frames; ++i) {
      dry.left[i] += line[i] * left;
      dry.right[i] += line[i] * right;
      toRoom.left[i] += line[i] * left * room;
      toRoom.right[i] += line[i] * right * room;
      toEcho.left[i] += line[i] * left * echo;
      toEcho.right[i] += line[i] * right * echo;
    }
  }
  if (song.reverbReturn > 0.0f) Reverb(song.reverb).Process(toRoom, dry);
  ApplyEcho({.seconds = static_cast<float>(song.echoBeats * song.SecondsPerBeat()), .feedback = song.echoFeedback}, toEcho, dry);
  for (std::vector<float>* channel : {&dry.left, &dry.right}) {
    // Each channel needs its own filter, since the filter carries state from sample to sample.
    StateVariableFilter highPass(FilterType::HighPass);
    highPass.Tune(kHighPassHz, 0.707f);
    for (float& sample : *channel) sample = highPass.Process(sample);
  }
  return dry;
}

StereoBuffer RenderSong(const Song& song) {
  StereoBuffer audio = MixSong(song);
  const bool music = song.kind == SongKind::Music;
  if (music) FoldIntoLoop(audio, FrameAt(song.LoopBeats() * song.SecondsPerBeat()));
  // A peak of 1 makes the limit relative to the loudest sample: -3 dB becomes a ceiling of about
  // 0.708.
  NormalisePeak(audio, 1.0f);
  Limit(audio, DbToGain(song.Limit()), music);
  if (!music) {
    TrimSilence(audio, DbToGain(kSilenceFloorDb), 0.01f);
    const std::size_t longest = FrameAt(song.maxSeconds);
    if (audio.Frames() > longest) {
      audio.Resize(longest);
      // The cut can land in mid-sound, so this pass has a zero threshold and a longer fade time
      // than the first.
      TrimSilence(audio, 0.0f, 0.08f);
    }
  }
  // Comes last because limiting and cutting can both change the peak.
  NormalisePeak(audio, DbToGain(song.peakDb));
  return audio;
}

}  // namespace glimmora::synth
