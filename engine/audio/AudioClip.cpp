#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/audio/AudioDecoding.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace glimmora {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name(std::move(name)), samples(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path, const AssetLoader& loader) {
  std::optional<std::filesystem::path> file = loader.Find(path, ".ogg");
  if (!file) file = loader.Find(path, ".wav");
  if (!file) return nullptr;
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
  if (!bytes) return nullptr;
  return Decode(*bytes, file->string());
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string_view name) {
  auto startsWith = [&](const char* tag) { return bytes.size() >= 4 && std::memcmp(bytes.data(), tag, 4) == 0; };
  DecodedAudio audio;
  if (startsWith("RIFF")) {
    audio = DecodeWav(bytes);
  } else if (startsWith("OggS")) {
    audio = DecodeOgg(bytes);
  } else {
    audio.error = "not a WAV or Ogg Vorbis file";
  }
  // Rates outside this range are not real recordings; resampling them could take any memory.
  constexpr int kLowestRate = 4000, kHighestRate = 384000;
  if (audio.Ok() && (audio.sampleRate < kLowestRate || audio.sampleRate > kHighestRate)) {
    audio.error = "unsupported sample rate " + std::to_string(audio.sampleRate);
  }
  if (audio.Ok() && audio.samples.empty()) audio.error = "holds no sound";
  if (!audio.Ok()) {
    Log::Error("bad audio clip " + std::string(name) + ": " + audio.error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::string(name), ToEngineFormat(audio));
}

}  // namespace glimmora
