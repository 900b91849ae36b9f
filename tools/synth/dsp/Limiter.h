#pragma once
// Master limiter: keeps every sample within `ceiling` by a smooth gain that starts falling a
// short look-ahead before a peak and recovers slowly after it, so loud hits are tamed without
// the crackle of clipping.
#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {

// With `circular` the buffer is a loop: the look-ahead at its end sees its start, and the gain
// carried over its start is the one its end leaves, so the loop point stays seamless.
void Limit(StereoBuffer& audio, float ceiling, bool circular);

}  // namespace glimmora::synth
