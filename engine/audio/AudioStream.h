#pragma once
// One playing of a streamed clip: its compressed bytes decoded a block at a time into a small
// ring ahead of the voice that plays it, so a long track never sits in memory decoded whole.
// The game thread fills the ring (the engine does, once a frame and before each block it mixes
// itself); the mixing thread reads it, without locks. A stream that loops starts its clip over
// as soon as a pass is decoded, so the next pass follows the last frame of the one before
// without a gap; its voice decides at each pass's end whether to go on. Every pass is exactly
// the clip's Frames() long (a file that holds less than it says is padded with silence).
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FormatConverter.h"
#include "engine/audio/OggReader.h"

namespace glimmora {

class AudioStream {
 public:
  // About 0.68 s decoded ahead: the game thread may stall that long before the music breaks.
  static constexpr int kRingFrames = 32768;
  // What one Fill decodes at most, so filling a new stream's ring is spread over a few frames.
  static constexpr int kMostFramesPerFill = 8192;

  // `clip` must be streamed (AudioClip::Streamed()).
  AudioStream(std::shared_ptr<const AudioClip> clip, bool loops);
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // ---- game thread ----
  // Decodes into the ring's free room, up to kMostFramesPerFill frames. Never allocates.
  void Fill();

  // ---- mixing thread ----
  // Up to `frames` frames, in order, into `out`; fewer when the ring runs short.
  int Read(float* out, int frames);

 private:
  std::shared_ptr<const AudioClip> clip;  // holds the bytes the reader decodes
  bool loops;
  OggReader reader;
  FormatConverter converter;
  FormatConverter::Reader read;
  std::int64_t passFrames = 0;  // frames of the current pass put into the ring
  std::vector<float> ring;      // kRingFrames interleaved stereo frames
  std::atomic<std::int64_t> written{0};   // frames ever put in; only the game thread writes it
  std::atomic<std::int64_t> consumed{0};  // frames ever taken out; only the mixing thread writes it
};

}  // namespace glimmora
