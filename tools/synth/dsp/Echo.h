#pragma once
// Ping-pong echo: each repeat crosses to the other side and comes back a little darker and
// quieter, which gives leads and bells a sense of space without muddying the mix.
#include <cstddef>

#include "tools/synth/dsp/StereoBuffer.h"

namespace glimmora::synth {

struct EchoSettings {
  float seconds = 0.0f;  // delay between repeats; 0 is no echo
  float feedback = 0.35f;
};

// Adds the echoes of `input` (what the tracks sent) to `output`; both the same length.
void ApplyEcho(const EchoSettings& settings, const StereoBuffer& input, StereoBuffer& output);

}  // namespace glimmora::synth
