/*
 * Decodes a whole Ogg Vorbis stream from memory into one interleaved float buffer, at the stream's
 * own rate and with at most two channels. A stream that cannot be opened yields only an error
 * text; otherwise chunks are appended until the decoder has no more.
 */
#include <algorithm>
#include <string>

#include "engine/audio/AudioDecoding.h"

// The decoder's implementation is compiled here and nowhere else.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>

namespace glimmora {

DecodedAudio DecodeOgg(std::span<const std::uint8_t> bytes) {
  DecodedAudio audio;
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!vorbis) {
    audio.error = "not an Ogg Vorbis stream (decoder error " + std::to_string(error) + ")";
    return audio;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  audio.sampleRate = static_cast<int>(info.sample_rate);
  // More than two channels are folded to stereo by the decoder's own down-mix.
  audio.channels = std::min(info.channels, 2);
  const unsigned int expectedFrames = stb_vorbis_stream_length_in_samples(vorbis);
  // The stated length only sizes the buffer up front; the loop below decides how many frames there
  // really are.
  audio.samples.reserve(static_cast<std::size_t>(expectedFrames) * audio.channels);

  constexpr int kChunkFrames = 4096;
  float chunk[kChunkFrames * 2];
  while (true) {
    // The decoder takes room in floats but returns frames per channel: 4096 stereo frames need
    // 8192 floats, hence the multiplication again when appending.
    const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, audio.channels, chunk, kChunkFrames * audio.channels);
    if (frames <= 0) break;
    audio.samples.insert(audio.samples.end(), chunk, chunk + frames * audio.channels);
  }
  stb_vorbis_close(vorbis);
  return audio;
}

}  // namespace glimmora
