#pragma once
// How a rendered sound ends: a loop folds what rings past its end back onto its start; a
// one-shot is cut after its last audible sample.
#include <cstddef>

#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {

// Makes a seamless loop of the first `loopFrames` frames: everything rendered after them (notes
// still ringing, the reverb's tail) is added onto the loop from its start, wrapping as often as
// it reaches, which is how it sounds while the loop repeats; then the buffer is cut to the loop.
void FoldIntoLoop(StereoBuffer& audio, std::size_t loopFrames);

// Cuts a one-shot after its last sample louder than `floor`, with a fade over the last
// `fadeSeconds` so the cut is not heard.
void TrimSilence(StereoBuffer& audio, float floor, float fadeSeconds);

}  // namespace glimmora::synth
