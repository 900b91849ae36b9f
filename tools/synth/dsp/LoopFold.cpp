/*
 * Ends a rendered buffer in place, either by wrapping its tail onto a loop or by cutting and
 * fading a one-shot.
 */
#include "tools/synth/dsp/LoopFold.h"

#include <algorithm>
#include <cmath>

namespace glimmora::synth {

void FoldIntoLoop(StereoBuffer& audio, std::size_t loopFrames) {
  if (loopFrames == 0) return;
  // With a loop of 100 frames, frame 250 lands on frame 50; sources lie past the loop, so no sum
  // is read again.
  for (std::size_t i = loopFrames; i < audio.Frames(); ++i) {
    audio.left[i % loopFrames] += audio.left[i];
    audio.right[i % loopFrames] += audio.right[i];
  }
  audio.Resize(loopFrames);
}

void TrimSilence(StereoBuffer& audio, float floor, float fadeSeconds) {
  std::size_t end = audio.Frames();
  while (end > 0 && std::abs(audio.left[end - 1]) <= floor && std::abs(audio.right[end - 1]) <= floor) --end;
  audio.Resize(end);
  const std::size_t fade = std::min(end, static_cast<std::size_t>(fadeSeconds * kSynthRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / fade;  // 0 at the very last sample
    audio.left[end - 1 - i] *= gain;
    audio.right[end - 1 - i] *= gain;
  }
}

}  // namespace glimmora::synth
