#pragma once
// The game's audio: one mixer, up to AudioRenderer::kMaxSources sources, and the output.
//
// Open() starts an SDL output device (float stereo, 48 kHz) whose callback mixes; without a
// device it logs one line and the game runs on silent. Either way the game calls Update once a
// frame; with no device open that also mixes the frame's time into a discarded buffer, so
// clips end and transitions finish on time. Render mixes into the caller's buffer instead, for
// tests and headless runs that want to hear the result.
//
// Every call is for the game thread. Commands reach the mixing thread through a lock-free ring;
// clips a voice has finished with come back through another and are let go here, so a clip's
// memory is never freed on the mixing thread nor while a voice reads it. Sources must be
// destroyed before their engine.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/core/Time.h"

namespace glimmora {

class AudioEngine {
 public:
  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // True once the output device plays. False, with the one line "Audio: no output device
  // (reason), running silent", when there is none.
  bool Open();
  void Close();
  bool IsOpen() const { return device != 0; }

  // Once a frame, with the frame's times (real time: audio does not follow the time scale).
  void Update(const Time& time);
  // Mixes out.size() / 2 interleaved stereo frames into `out`. Only without an open device
  // (the device's thread does the mixing then, and `out` is left silent).
  void Render(std::span<float> out);

  AudioMixer& Mixer() { return mixer; }

  // The engine the game plays through; none until one is installed (the game then stays silent).
  static AudioEngine* Main();
  static void SetMain(AudioEngine* engine);

 private:
  friend class AudioMixer;
  friend class AudioSource;

  // Queues a command; false with an error line (once until the ring drains) when it is full.
  bool Post(const AudioCommand& command);
  // Queues a Play or PlayOneShot, keeping its clip alive until the voice gives it back; a
  // streamed clip's voice gets a stream of its own (looping for a source's own voice).
  bool PostPlay(AudioCommand command, const std::shared_ptr<const AudioClip>& clip);
  // Passes `queued` through, with an error line when a command was dropped (once until one
  // gets through again).
  bool Queued(bool queued);
  // Lets go of the clips and streams voices have given back.
  void TakeBackClips();
  // Mixes `frames` frames here (no device), topping the streams up before each block; into
  // `out` when it is given, else into a scratch block.
  void MixHere(float* out, std::int64_t frames);
  void FillStreams();

  // A free source slot, or -1 with an error line when all are taken.
  int AcquireSource();
  void ReleaseSource(int source);
  std::uint32_t NextSerial(int source) { return ++serials[source]; }
  bool HasEnded(int source, std::uint32_t serial) const { return renderer->EndedSerial(source) == serial; }

  std::unique_ptr<AudioRenderer> renderer;
  AudioMixer mixer;

  struct Retained {
    std::shared_ptr<const AudioClip> clip;
    int uses = 0;  // plays posted and not yet given back
  };
  std::unordered_map<const AudioClip*, Retained> retained;
  int clipsOut = 0;  // total uses; kept within the return ring's capacity so it never overflows
  std::vector<std::unique_ptr<AudioStream>> streams;  // of the voices that have not given theirs back

  std::array<bool, AudioRenderer::kMaxSources> sourceTaken{};
  std::array<std::uint32_t, AudioRenderer::kMaxSources> serials{};
  bool queueFullReported = false;

  std::uint32_t device = 0;  // SDL_AudioDeviceID; 0: none open
  double pendingFrames = 0;  // Update's fraction of a frame not mixed yet
  std::array<float, AudioRenderer::kBlockFrames * kAudioChannels> discarded{};
};

}  // namespace glimmora
