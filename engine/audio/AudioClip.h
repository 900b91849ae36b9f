#pragma once
// A decoded sound: interleaved stereo float samples at kAudioSampleRate, never changed after
// it is made. The game and the mixer share it through shared_ptr<const AudioClip>; the engine
// keeps a clip alive while any voice still plays it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioFormat.h"

namespace glimmora {

class AudioClip {
 public:
  // `samples` interleaved stereo at kAudioSampleRate.
  AudioClip(std::string name, std::vector<float> samples);

  // The asset `path.ogg`, else `path.wav`. Missing: none without a line; there but unreadable,
  // undecodable or silent (no samples): none with one error line naming the file.
  static std::shared_ptr<const AudioClip> Load(std::string_view path, const AssetLoader& loader = AssetLoader::Main());
  // WAV or Ogg Vorbis bytes, told apart by their header; `name` goes into the error line.
  static std::shared_ptr<const AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string_view name);

  const std::string& Name() const { return name; }
  std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size() / kAudioChannels); }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / kAudioSampleRate; }
  const float* Samples() const { return samples.data(); }

 private:
  std::string name;
  std::vector<float> samples;
};

}  // namespace glimmora
