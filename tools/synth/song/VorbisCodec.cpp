/*
 * Encodes float samples to Ogg Vorbis in memory and decodes them back through callbacks that read
 * from a byte span. The stereo and mono entry points are thin wrappers over EncodeChannels and
 * DecodeChannels, which handle any channel count. EncodeWithinPeak ties the two directions
 * together: it encodes, decodes, measures the peak and retries at a lower level. Failure is
 * reported as an empty optional throughout.
 */
#include "tools/synth/song/VorbisCodec.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace glimmora::synth {
namespace {

// The page's pointers refer to memory owned by the ogg stream, which later calls reuse, so both
// parts are copied out at once.
void AppendPage(const ogg_page& page, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Reading from memory for libvorbisfile.
struct MemoryStream {
  // A view only: the caller's bytes must outlive the stream. Read and Seek keep `at` within
  // 0..size, so the subtraction in Read cannot wrap.
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;

  // Follows fread: the result counts whole items, not bytes, and 0 means the end. With 10 bytes
  // left, a request for 3 items of 4 bytes copies 10 and returns 2.
  static size_t Read(void* into, size_t size, size_t count, void* self) {
    auto& stream = *static_cast<MemoryStream*>(self);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, stream.bytes.size() - stream.at);
    std::memcpy(into, stream.bytes.data() + stream.at, given);
    stream.at += given;
    return size == 0 ? 0 : given / size;
  }
  // A target equal to the size is allowed, because libvorbisfile seeks to the end and then calls
  // Tell to learn the length. With 1000 bytes, SEEK_END and -100 lead to 900; a target outside the
  // data returns -1 and leaves the position alone.
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(self);
    const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream.at) : size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    stream.at = static_cast<std::size_t>(target);
    return 0;
  }
  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryStream*>(self)->at); }
};

// Every channel (all of one length) at `rate`.
std::optional<std::vector<std::uint8_t>> EncodeChannels(const std::vector<const std::vector<float>*>& channels, int rate,
                                                        float quality, int serial) {
  // There must be at least one channel, and the first one's length is used for all of them.
  const int channelCount = static_cast<int>(channels.size());
  vorbis_info info;
  vorbis_info_init(&info);
  // On refusal only the info struct has been set up, so it is all there is to clear.
  if (vorbis_encode_init_vbr(&info, channelCount, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return std::nullopt;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "glimmora_synth");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<std::uint8_t> out;
  ogg_page page;
  ogg_packet header, commentHeader, codeBooks;
  // A Vorbis stream must open with these three packets in this order. The flush after them closes
  // the page even if it is not full, so that audio data begins on a fresh page.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeBooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeBooks);
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);

  // Hands the encoder whatever blocks it has ready and collects the pages they fill.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is passed here because the block goes through the bitrate manager, which hands
      // out the finished packets in the loop below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        // Pageout yields a page only once enough data has gathered; what remains waits for the
        // flush at the end.
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(page, out);
      }
    }
  };
  constexpr std::size_t kChunk = 4096;
  const std::size_t frames = channels.front()->size();
  for (std::size_t at = 0; at < frames; at += kChunk) {
    // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
    const std::size_t count = std::min(kChunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (int c = 0; c < channelCount; ++c) std::copy_n(channels[c]->data() + at, count, buffer[c]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // the end of the sound
  // Ending the input lets the encoder release the blocks it was still holding back, so it has to
  // be drained once more before the final flush.
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, out);

  // Torn down in reverse order of setup; the info goes last because the dsp state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Each channel's samples; none unless the stream has `channelCount` channels at `rate`.
std::optional<std::vector<std::vector<float>>> DecodeChannels(std::span<const std::uint8_t> bytes, int channelCount,
                                                              int rate) {
  // The decoder keeps a pointer to this object, so it must live until ov_clear. There is no close
  // callback, as the bytes belong to the caller.
  MemoryStream source{.bytes = bytes};
  const ov_callbacks callbacks{.read_func = MemoryStream::Read, .seek_func = MemoryStream::Seek, .close_func = nullptr,
                               .tell_func = MemoryStream::Tell};
  OggVorbis_File file;
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&file, -1);
  if (info == nullptr || info->channels != channelCount || info->rate != rate) {
    ov_clear(&file);
    return std::nullopt;
  }
  std::vector<std::vector<float>> audio(channelCount);
  int section = 0;
  while (true) {
    float** channels = nullptr;
    // Returns at most 4096 frames and often fewer, 0 at the end and a negative value for damaged
    // data, which fails the whole decode instead of leaving a gap. The channel pointers refer to
    // the decoder's own memory, so the samples are copied before the next read.
    const long frames = ov_read_float(&file, &channels, 4096, &section);
    if (frames < 0) {
      ov_clear(&file);
      return std::nullopt;
    }
    if (frames == 0) break;
    for (int c = 0; c < channelCount; ++c) audio[c].insert(audio[c].end(), channels[c], channels[c] + frames);
  }
  ov_clear(&file);
  return audio;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeVorbis(const StereoBuffer& audio, float quality, int serial) {
  return EncodeChannels({&audio.left, &audio.right}, kSynthRate, quality, serial);
}

std::optional<std::vector<std::uint8_t>> EncodeVorbisMono(const std::vector<float>& samples, int rate, float quality,
                                                          int serial) {
  if (samples.empty()) return std::nullopt;
  return EncodeChannels({&samples}, rate, quality, serial);
}

std::optional<StereoBuffer> DecodeVorbis(std::span<const std::uint8_t> bytes) {
  std::optional<std::vector<std::vector<float>>> channels = DecodeChannels(bytes, 2, kSynthRate);
  if (!channels) return std::nullopt;
  StereoBuffer audio;
  // Both indexes exist, since DecodeChannels returns exactly as many vectors as it was asked for.
  audio.left = std::move((*channels)[0]);
  audio.right = std::move((*channels)[1]);
  return audio;
}

std::optional<std::vector<float>> DecodeVorbisMono(std::span<const std::uint8_t> bytes, int rate) {
  std::optional<std::vector<std::vector<float>>> channels = DecodeChannels(bytes, 1, rate);
  if (!channels) return std::nullopt;
  return std::move((*channels)[0]);
}

// `audio` is a copy, so turning it down does not touch the caller's sound. `ceiling` is a linear
// level like PeakOf's result, not decibels. None is returned if coding fails or all six tries
// overshoot.
std::optional<std::vector<std::uint8_t>> EncodeWithinPeak(StereoBuffer audio, float quality, int serial, float ceiling) {
  constexpr int kTries = 6;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::optional<std::vector<std::uint8_t>> bytes = EncodeVorbis(audio, quality, serial);
    if (!bytes) return std::nullopt;
    const std::optional<StereoBuffer> decoded = DecodeVorbis(*bytes);
    if (!decoded) return std::nullopt;
    const float peak = PeakOf(*decoded);
    if (peak <= ceiling) return bytes;
    // The gain builds on earlier tries, as the scaled sound is what gets encoded next. With a
    // ceiling of 0.89 and a decoded peak of 0.92 the factor is about 0.965, aiming for a peak near
    // 0.888.
    Scale(audio, 0.998f * ceiling / peak);  // a hair more, so the next try lands below
  }
  return std::nullopt;
}

}  // namespace glimmora::synth
