#pragma once
// The voice of each dialogue speaker, by its speaker name (the story's TypeCharacter names),
// and of the tutorial's guide ("Guide").
#include <optional>
#include <string_view>

#include "tools/synth/voice/Babble.h"

namespace glimmora::synth {

// None for a name that is not a speaker.
std::optional<Voice> VoiceOf(std::string_view speaker);

}  // namespace glimmora::synth
