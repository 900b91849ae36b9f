/*
 * Two delay lines feed each other crosswise, and only the left one takes the input, mixed to mono.
 * With feedback 0.5 a sample comes back on the left after one delay at full level, on the right
 * after two at half and on the left after three at a quarter, before the darkening.
 */
#include "tools/synth/dsp/Echo.h"

#include <algorithm>
#include <vector>

#include "tools/synth/dsp/StateVariableFilter.h"

namespace glimmora::synth {

void ApplyEcho(const EchoSettings& settings, const StereoBuffer& input, StereoBuffer& output) {
  const std::size_t delay = static_cast<std::size_t>(settings.seconds * kSynthRate);
  if (delay == 0) return;
  constexpr float kDarkening = 4500.0f;  // Hz: each repeat loses some treble
  StateVariableFilter darkenLeft, darkenRight;
  darkenLeft.Tune(kDarkening, 0.6f);
  darkenRight.Tune(kDarkening, 0.6f);
  std::vector<float> lineLeft(delay, 0.0f), lineRight(delay, 0.0f);
  std::size_t at = 0;
  for (std::size_t i = 0; i < input.Frames(); ++i) {
    // Read before the slot is overwritten: its content is then exactly delay samples old.
    const float outLeft = lineLeft[at];
    const float outRight = lineRight[at];
    const float mono = 0.5f * (input.left[i] + input.right[i]);
    lineLeft[at] = mono + darkenLeft.Process(outRight * settings.feedback);
    lineRight[at] = darkenRight.Process(outLeft * settings.feedback);
    output.left[i] += outLeft;
    output.right[i] += outRight;
    at = (at + 1) % delay;
  }
}

}  // namespace glimmora::synth
