#pragma once
// Turns a parsed song into its finished sound: every track's notes mixed through the shared
// room and echo, a gentle high-pass, then looped (music) or trimmed (effects), limited and
// normalised to the song's peak.
#include "tools/synth/dsp/StereoBuffer.h"
#include "tools/synth/song/Song.h"

namespace glimmora::synth {

StereoBuffer RenderSong(const Song& song);

// The raw mix before looping and mastering, tails included: for measuring a track's share.
StereoBuffer MixSong(const Song& song);

}  // namespace glimmora::synth
