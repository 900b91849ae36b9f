/*
 * Finds an audio asset, checks it and turns it into a clip. Load and LoadStreamed look up and read
 * a file, then pass its bytes to Decode, which converts the whole sound now, or to Stream, which
 * keeps the bytes and works out just the length. Bytes refused by either go through Bad, so the
 * caller gets a null pointer and the log gets a line.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/FormatConverter.h"
#include "engine/audio/OggReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace glimmora {
namespace {

// The size is tested first, so input shorter than a tag is not read past its end.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* tag) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), tag, 4) == 0;
}

// Rates outside this range are not real recordings; resampling them could take any memory.
std::string CheckRate(int sampleRate) {
  constexpr int kLowestRate = 4000, kHighestRate = 384000;
  if (sampleRate < kLowestRate || sampleRate > kHighestRate) return "unsupported sample rate " + std::to_string(sampleRate);
  // Empty means accepted, the same convention as DecodedAudio::error, so Decode can store the
  // result there directly.
  return {};
}

// Returns nullptr_t, which converts to the shared_ptr its callers return, so a failure is one
// statement.
std::nullptr_t Bad(std::string_view name, const std::string& error) {
  Log::Error("bad audio clip " + std::string(name) + ": " + error);
  return nullptr;
}

}  // namespace

// Counts frames from this->samples, as the parameter has been moved from by then; 9600 floats are
// 4800 frames, a tenth of a second.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name(std::move(name)), samples(std::move(samples)), frames(static_cast<std::int64_t>(this->samples.size() / kAudioChannels)) {}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> encoded, std::int64_t frames)
    : name(std::move(name)), encoded(std::move(encoded)), frames(frames) {}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path, const AssetLoader& loader) {
  std::optional<std::filesystem::path> file = loader.Find(path, ".ogg");
  if (!file) file = loader.Find(path, ".wav");
  if (!file) return nullptr;
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
  if (!bytes) return nullptr;
  return Decode(*bytes, file->string());
}

std::shared_ptr<const AudioClip> AudioClip::LoadStreamed(std::string_view path, const AssetLoader& loader) {
  std::optional<std::filesystem::path> file = loader.Find(path, ".ogg");
  if (!file) return Load(path, loader);
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
  if (!bytes) return nullptr;
  return Stream(std::move(*bytes), file->string());
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string_view name) {
  DecodedAudio audio;
  if (StartsWith(bytes, "RIFF")) {
    audio = DecodeWav(bytes);
  } else if (StartsWith(bytes, "OggS")) {
    audio = DecodeOgg(bytes);
  } else {
    audio.error = "not a WAV or Ogg Vorbis file";
  }
  // Both checks run only while no error is set, so the first failure is the one reported.
  if (audio.Ok()) audio.error = CheckRate(audio.sampleRate);
  if (audio.Ok() && audio.samples.empty()) audio.error = "holds no sound";
  if (!audio.Ok()) return Bad(name, audio.error);
  return std::make_shared<const AudioClip>(std::string(name), ToEngineFormat(audio));
}

std::shared_ptr<const AudioClip> AudioClip::Stream(std::vector<std::uint8_t> bytes, std::string_view name) {
  if (!StartsWith(bytes, "OggS")) return Bad(name, "not an Ogg Vorbis file");
  const OggReader reader(bytes);
  if (!reader.Ok()) return Bad(name, reader.Error());
  if (std::string error = CheckRate(reader.SampleRate()); !error.empty()) return Bad(name, error);
  const std::int64_t length = reader.Length();
  if (length <= 0) return Bad(name, "holds no sound");
  // A clip counts its frames at the engine's rate, so the file's own length is converted.
  const std::int64_t frames = FormatConverter::OutputFrames(length, reader.SampleRate());
  // This constructor is private, out of std::make_shared's reach, hence the plain new.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::string(name), std::move(bytes), frames));
}

}  // namespace glimmora
