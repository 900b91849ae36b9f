#include "tools/synth/dsp/Limiter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glimmora::synth {

void Limit(StereoBuffer& audio, float ceiling, bool circular) {
  const std::size_t frames = audio.Frames();
  if (frames == 0) return;
  const std::size_t lookAhead = std::min<std::size_t>(frames, kSynthRate * 3 / 2000);  // 1.5 ms
  const float recovery = std::exp(-1.0f / (0.08f * kSynthRate));                          // 80 ms

  // The gain each frame needs on its own.
  std::vector<float> needed(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const float peak = std::max(std::abs(audio.left[i]), std::abs(audio.right[i]));
    needed[i] = peak > ceiling ? ceiling / peak : 1.0f;
  }
  // The least of it over the look-ahead: the gain is already down when a peak arrives.
  std::vector<float> ahead(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float least = 1.0f;
    for (std::size_t j = i; j <= i + lookAhead; ++j) {
      if (j < frames) least = std::min(least, needed[j]);
      else if (circular) least = std::min(least, needed[j - frames]);
    }
    ahead[i] = least;
  }
  // Averaged over the look-ahead, so the gain glides down instead of stepping; every value
  // averaged for a frame covers that frame, so the average never exceeds what it needs.
  std::vector<float> smooth(frames);
  double sum = 0.0;
  auto aheadAt = [&](std::ptrdiff_t k) {
    if (k >= 0) return ahead[static_cast<std::size_t>(k)];
    return circular ? ahead[static_cast<std::size_t>(k + static_cast<std::ptrdiff_t>(frames))] : ahead[0];
  };
  const auto window = static_cast<std::ptrdiff_t>(lookAhead);
  for (std::ptrdiff_t k = -window; k < 0; ++k) sum += aheadAt(k);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto at = static_cast<std::ptrdiff_t>(i);
    sum += aheadAt(at);
    smooth[i] = static_cast<float>(sum / (lookAhead + 1));
    sum -= aheadAt(at - window);
  }
  // Falls at once to what is needed, recovers slowly. A loop runs twice so its start continues
  // from the gain its end leaves.
  float gain = 1.0f;
  const int passes = circular ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      gain = smooth[i] < gain ? smooth[i] : smooth[i] + (gain - smooth[i]) * recovery;
      if (pass == passes - 1) {
        audio.left[i] *= gain;
        audio.right[i] *= gain;
      }
    }
  }
}

}  // namespace glimmora::synth
