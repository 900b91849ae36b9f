/*
 * Wraps an stb_vorbis handle over bytes in memory, so a stream can be read in pieces and started
 * over. The constructor opens it and notes rate and channel count, and the destructor closes it.
 * DecodeOgg uses the same reader to gather a whole stream into one buffer.
 */
#include "engine/audio/OggReader.h"

#include <algorithm>

#include "engine/audio/AudioDecoding.h"

// The decoder's implementation is compiled here and nowhere else.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>

namespace glimmora {

OggReader::OggReader(std::span<const std::uint8_t> bytes) {
  int code = 0;
  vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
  // The handle stays null here, and Length, Read and Rewind pass it on unchecked, so callers test
  // Ok() first.
  if (!vorbis) {
    error = "not an Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
    return;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  sampleRate = static_cast<int>(info.sample_rate);
  channels = std::min(info.channels, 2);
}

OggReader::~OggReader() {
  if (vorbis) stb_vorbis_close(vorbis);
}

std::int64_t OggReader::Length() const { return stb_vorbis_stream_length_in_samples(vorbis); }

int OggReader::Read(float* out, int frames) {
  // The decoder wants the room in floats, not frames: 100 stereo frames are 200.
  return std::max(0, stb_vorbis_get_samples_float_interleaved(vorbis, channels, out, frames * channels));
}

void OggReader::Rewind() { stb_vorbis_seek_start(vorbis); }

DecodedAudio DecodeOgg(std::span<const std::uint8_t> bytes) {
  DecodedAudio audio;
  OggReader reader(bytes);
  if (!reader.Ok()) {
    audio.error = reader.Error();
    return audio;
  }
  audio.sampleRate = reader.SampleRate();
  audio.channels = reader.Channels();
  audio.samples.reserve(static_cast<std::size_t>(reader.Length()) * audio.channels);
  constexpr int kChunkFrames = 4096;
  float chunk[kChunkFrames * 2];
  // Read never returns a negative count, so zero is the only way out of this loop.
  while (const int frames = reader.Read(chunk, kChunkFrames)) {
    audio.samples.insert(audio.samples.end(), chunk, chunk + frames * audio.channels);
  }
  return audio;
}

}  // namespace glimmora
