#pragma once
// A sound, never changed after it is made: either decoded (interleaved stereo float samples at
// kAudioSampleRate) or streamed (its compressed Ogg Vorbis bytes, decoded a block at a time by
// each voice that plays it, see AudioStream). Music is streamed, so a long track costs its file
// size instead of its decoded size; short effects and voice lines are decoded whole. The game
// and the mixer share clips through shared_ptr<const AudioClip>; the engine keeps a clip alive
// while any voice still plays it.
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
  // A decoded clip: `samples` interleaved stereo at kAudioSampleRate.
  AudioClip(std::string name, std::vector<float> samples);

  // The asset `path.ogg`, else `path.wav`, decoded whole. Missing: none without a line; there
  // but unreadable, undecodable or silent (no samples): none with one error line naming the file.
  static std::shared_ptr<const AudioClip> Load(std::string_view path, const AssetLoader& loader = AssetLoader::Main());
  // The same, but an Ogg file is streamed (a WAV is decoded whole: it is no smaller kept).
  static std::shared_ptr<const AudioClip> LoadStreamed(std::string_view path,
                                                       const AssetLoader& loader = AssetLoader::Main());
  // WAV or Ogg Vorbis bytes, told apart by their header; `name` goes into the error line.
  static std::shared_ptr<const AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string_view name);
  // Ogg Vorbis bytes kept as they are, to be decoded as the clip plays; checked as Decode does.
  static std::shared_ptr<const AudioClip> Stream(std::vector<std::uint8_t> bytes, std::string_view name);

  const std::string& Name() const { return name; }
  std::int64_t Frames() const { return frames; }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / kAudioSampleRate; }
  bool Streamed() const { return !encoded.empty(); }
  // A decoded clip's samples (none for a streamed one).
  const float* Samples() const { return samples.data(); }
  // A streamed clip's Ogg Vorbis bytes (empty for a decoded one).
  std::span<const std::uint8_t> Encoded() const { return encoded; }
  // The memory the clip holds: its samples, or its compressed bytes.
  std::size_t HeldBytes() const { return samples.size() * sizeof(float) + encoded.size(); }

 private:
  AudioClip(std::string name, std::vector<std::uint8_t> encoded, std::int64_t frames);

  std::string name;
  std::vector<float> samples;
  std::vector<std::uint8_t> encoded;
  std::int64_t frames;
};

}  // namespace glimmora
