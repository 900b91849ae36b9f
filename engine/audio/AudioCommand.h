#pragma once
// What the game thread asks of the mixing thread. Plain data, copied through a ring; which
// fields count depends on the type (see each).
#include <cstdint>

namespace glimmora {

class AudioClip;
class AudioStream;

struct AudioCommand {
  enum class Type : std::uint8_t {
    AddGroup,         // group, parent
    SetGroupLevel,    // group, level (dB); ends a transition of that group
    MoveGroupLevel,   // group, level (dB), frames: a linear move of the gain from where it is
    Play,             // source, clip, stream, serial: restart the source's own voice
    PlayOneShot,      // source, clip, stream, volume: one more voice that plays once beside the others
    Stop,             // source: its own voice and its one-shots
    SetSourceVolume,  // source, volume
    SetSourceGroup,   // source, group
    SetSourceLoop,    // source, loop
  };

  Type type = Type::Stop;
  int group = 0;
  int parent = 0;
  int source = 0;
  const AudioClip* clip = nullptr;  // kept alive by the game side until the voice gives it back
  AudioStream* stream = nullptr;    // a streamed clip's decoding for this voice, likewise
  float level = 0;                  // dB
  float volume = 1;                 // linear
  std::int64_t frames = 0;
  std::uint32_t serial = 0;
  bool loop = false;
};

}  // namespace glimmora
