#pragma once
// The mixing half of the audio engine: it owns the voices, the group levels and the sources'
// mixing state, and only ever runs on one thread at a time (the device's callback, or the game
// thread when there is no device). It takes commands from the game thread through a lock-free
// ring and hands finished clips (and their streams) back through another; Render never locks
// and never allocates. A streamed clip's voice reads its AudioStream's ring; when the ring runs
// short the voice stays silent where it is until the game thread has decoded more.
#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/SpscRing.h"

namespace glimmora {

// What a voice gives back when it ends: its clip, and the stream it read (none for a decoded clip).
struct ReleasedVoice {
  const AudioClip* clip = nullptr;
  AudioStream* stream = nullptr;
};

class AudioRenderer {
 public:
  static constexpr int kMaxGroups = 32;
  static constexpr int kMaxSources = 32;
  // More than sources, so a full pool always holds a one-shot to give up for a new voice.
  static constexpr int kMaxVoices = 64;
  static constexpr int kBlockFrames = 512;  // gains ramp over one block, so changes never click
  static constexpr std::size_t kQueueCapacity = 1024;

  AudioRenderer();

  // ---- game thread ----
  bool Post(const AudioCommand& command) { return commands.TryPush(command); }
  // A clip a voice no longer reads. Every Play and PlayOneShot command consumed gives its clip
  // (and stream) back exactly once (when the voice ends, is stopped, or could not start).
  bool TakeReleased(ReleasedVoice& voice) { return released.TryPop(voice); }
  // A group's level in dB: as last set, or as its running move has taken it.
  float GroupLevel(int group) const { return groupLevels[group].load(std::memory_order_relaxed); }
  void PublishGroupLevel(int group, float db) { groupLevels[group].store(db, std::memory_order_relaxed); }
  // The serial of the source's last own voice that has ended.
  std::uint32_t EndedSerial(int source) const { return endedSerials[source].load(std::memory_order_acquire); }

  // ---- mixing thread ----
  // Fills `frames` interleaved stereo frames, applying the commands posted so far.
  void Render(float* out, int frames);

 private:
  struct Group {
    int parent = 0;
    float gain = 1;
    // A running move: the gain goes linearly from `from` to `to` over `duration` frames.
    bool moving = false;
    float from = 1, to = 1, targetDb = 0;
    std::int64_t elapsed = 0, duration = 0;
  };
  struct Source {
    float volume = 1;
    int group = 0;
    bool loop = false;
    int ownVoice = -1;  // the voice of its last Play, while it sounds
  };
  struct Voice {
    const AudioClip* clip = nullptr;  // none: the voice is free
    AudioStream* stream = nullptr;    // where a streamed clip's frames come from
    std::int64_t position = 0;        // next frame to read
    float volume = 1;                 // one-shot scale; 1 for a source's own voice
    float gain = -1;                  // gain reached at the end of the last block; -1 before the first
    int source = 0;
    bool own = false;            // the source's Play voice (it loops if the source does)
    std::uint32_t serial = 0;    // own voice: the Play it answers
    std::uint64_t started = 0;   // start order, to find the oldest one-shot
  };

  void Apply(const AudioCommand& command);
  void AdvanceGroups(int frames);
  void MixBlock(float* out, int frames);
  void MixVoice(Voice& voice, float* out, int frames);
  void StartVoice(const AudioCommand& command, bool own);
  void EndVoice(Voice& voice);
  void StopSource(int source);
  Voice& FreeVoice();

  SpscRing<AudioCommand, kQueueCapacity> commands;
  SpscRing<ReleasedVoice, kQueueCapacity> released;
  std::array<std::atomic<float>, kMaxGroups> groupLevels;
  std::array<std::atomic<std::uint32_t>, kMaxSources> endedSerials;

  std::array<Group, kMaxGroups> groups{};
  std::array<float, kMaxGroups> effectiveGains{};  // own gain times every parent's, at block end
  int groupCount = 1;                              // group 0 is the master
  std::array<Source, kMaxSources> sources{};
  std::array<Voice, kMaxVoices> voices{};
  std::uint64_t voicesStarted = 0;
  std::array<float, kBlockFrames * kAudioChannels> streamed{};  // a streamed voice's frames for one run
};

}  // namespace glimmora
