/*
 * Turns the calls on a source into commands stamped with its slot and posted to the audio engine,
 * while loop, volume and group name are also kept here so they can be read back at once. Whether
 * the clip still sounds takes both sides: Play draws a serial for the slot, and IsPlaying asks the
 * engine whether that serial has ended. A source whose slot is -1 posts nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }  // NaN: 0

}  // namespace

AudioSource::AudioSource(AudioEngine& engine, std::string_view group)
    : engine(engine), slot(engine.AcquireSource()), outputGroup(AudioMixer::kMaster) {
  // The slot may have served an earlier source: start from the defaults.
  Post({.type = AudioCommand::Type::SetSourceVolume, .volume = volume});
  Post({.type = AudioCommand::Type::SetSourceLoop, .loop = loop});
  // Group 0 is the master, which matches the initial outputGroup, so name and routing agree even
  // if the lookup below fails.
  Post({.type = AudioCommand::Type::SetSourceGroup, .group = 0});
  SetOutputGroup(group);
}

AudioSource::~AudioSource() {
  if (slot < 0) return;
  // Must come before the slot is given back, or the old voices could sound on under its next
  // owner.
  Post({.type = AudioCommand::Type::Stop});
  engine.ReleaseSource(slot);
}

void AudioSource::SetLoop(bool loop) {
  this->loop = loop;
  Post({.type = AudioCommand::Type::SetSourceLoop, .loop = loop});
}

void AudioSource::SetVolume(float volume) {
  this->volume = ClampVolume(volume);
  Post({.type = AudioCommand::Type::SetSourceVolume, .volume = this->volume});
}

void AudioSource::SetOutputGroup(std::string_view group) {
  const std::optional<int> index = engine.Mixer().FindGroup(group);
  if (!index) {
    Log::Error("Audio: no mixer group \"" + std::string(group) + "\"; the source keeps \"" + outputGroup + "\"");
    return;
  }
  outputGroup = group;
  Post({.type = AudioCommand::Type::SetSourceGroup, .group = *index});
}

void AudioSource::Play() {
  if (!clip) {
    Stop();
    return;
  }
  if (slot < 0) return;
  serial = engine.NextSerial(slot);
  // A Play that could not be posted leaves playing false.
  playing = engine.PostPlay({.type = AudioCommand::Type::Play, .source = slot, .clip = clip.get(), .serial = serial},
                            clip);
}

void AudioSource::Stop() {
  playing = false;
  Post({.type = AudioCommand::Type::Stop});
}

// playing is only ever set with a valid slot, so testing it first keeps -1 from reaching HasEnded.
bool AudioSource::IsPlaying() const { return playing && !engine.HasEnded(slot, serial); }

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || slot < 0) return;
  engine.PostPlay(
      {.type = AudioCommand::Type::PlayOneShot, .source = slot, .clip = clip.get(), .volume = ClampVolume(volumeScale)},
      clip);
}

bool AudioSource::Post(AudioCommand command) {
  if (slot < 0) return false;
  command.source = slot;
  return engine.Post(command);
}

}  // namespace glimmora
