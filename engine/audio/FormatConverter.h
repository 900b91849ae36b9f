#pragma once
// Turns decoded frames (mono or stereo, at any rate) into the engine's format (interleaved
// stereo at kAudioSampleRate) as they come: mono becomes the same signal on both channels, and
// another rate is resampled by cubic (Catmull-Rom) interpolation, keeping the duration. The
// output is the same however the input is cut into reads, so a clip played as it decodes
// sounds exactly like the clip decoded whole. Holds a fixed window of input: it never
// allocates after it is made.
#include <cstdint>
#include <functional>
#include <vector>

namespace glimmora {

class FormatConverter {
 public:
  // Reads up to `frames` input frames (interleaved, the converter's channel count) into `out`;
  // returns how many, 0 once the input has ended.
  using Reader = std::function<int(float* out, int frames)>;

  FormatConverter(int sampleRate, int channels);

  // Up to `frames` output frames into `out`, reading input as needed; fewer only at the end.
  int Convert(float* out, int frames, const Reader& read);
  // Starts over, for input that starts again from its beginning.
  void Reset();

  // How many output frames `inputFrames` frames at `sampleRate` become.
  static std::int64_t OutputFrames(std::int64_t inputFrames, int sampleRate);

 private:
  // Drops input no longer needed and reads more behind what is left; at the end of the input,
  // works out how many frames the output holds.
  void ReadInput(const Reader& read);
  // Input frame `frame` (held in the window), channel `channel`; past the end, the last frame.
  float At(std::int64_t frame, int channel) const;

  static constexpr int kWindowFrames = 1024;

  int sampleRate;
  int channels;
  double step;                          // input frames per output frame
  std::vector<float> window;            // stereo input frames [windowStart, windowStart + held)
  std::vector<float> readBuffer;        // one read of input in its own channel layout
  std::int64_t windowStart = 0;
  int held = 0;
  std::int64_t nextOutput = 0;          // output frame the next Convert begins with
  std::int64_t inputFrames = -1;        // the whole input's length once it has ended
  std::int64_t outputFrames = -1;       // the whole output's length, likewise
};

}  // namespace glimmora
