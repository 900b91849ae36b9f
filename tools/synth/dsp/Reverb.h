#pragma once
// Stereo room reverb of the classic Schroeder kind: eight damped feedback combs in parallel and
// four allpasses in series per channel, the right channel's delays a little longer than the
// left's so the tail spreads across the stereo field.
#include <cstddef>
#include <vector>

#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {

struct ReverbSettings {
  float room = 0.6f;   // 0..1: longer tail
  float damp = 0.4f;   // 0..1: darker tail
  float width = 1.0f;  // 0 mono .. 1 full stereo
};

class Reverb {
 public:
  explicit Reverb(const ReverbSettings& settings);

  // Adds the reverberated `input` (what the tracks sent) to `output`; both the same length.
  void Process(const StereoBuffer& input, StereoBuffer& output);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float low = 0.0f;  // the damping filter's state
    float Process(float input, float feedback, float damp);
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t at = 0;
    float Process(float input);
  };
  struct Channel {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    float Process(float input, float feedback, float damp);
  };

  ReverbSettings settings;
  Channel left, right;
};

}  // namespace glimmora::synth
