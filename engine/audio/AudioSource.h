#pragma once
// Something that plays: a clip, looping or not, at a volume, through one mixer group. Play
// (re)starts the clip from its beginning on the source's own voice; PlayOneShot adds a voice
// that plays a clip once beside whatever the source already plays (fire and forget). The
// source's volume and group apply to both; Stop silences both. Changes to volume, group and
// loop apply to voices already sounding; a new clip waits for the next Play.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioEngine.h"

namespace glimmora {

class AudioSource {
 public:
  explicit AudioSource(AudioEngine& engine, std::string_view group = AudioMixer::kMaster);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(std::shared_ptr<const AudioClip> clip) { this->clip = std::move(clip); }
  const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
  void SetLoop(bool loop);
  bool Loop() const { return loop; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float Volume() const { return volume; }
  // A mixer group by name; an unknown one logs an error and leaves the group as it was.
  void SetOutputGroup(std::string_view group);
  const std::string& OutputGroup() const { return outputGroup; }

  // From the start of the clip; with no clip, the same as Stop.
  void Play();
  void Stop();
  // The clip set by the last Play still sounds (a looping one until stopped).
  bool IsPlaying() const;
  // `clip` once more, at `volumeScale` (0..1) times the source's volume.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);

 private:
  bool Post(AudioCommand command);

  AudioEngine& engine;
  int slot;  // -1: every slot was taken and this source stays silent
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;
  std::string outputGroup;
  bool playing = false;      // the last Play posted and not stopped since
  std::uint32_t serial = 0;  // of that Play
};

}  // namespace glimmora
