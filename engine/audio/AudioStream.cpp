/*
 * Decodes a clip into a ring on one thread and copies it out on another. Two counters that only
 * grow carry the exchange: Fill raises written once the samples are in place, and Read raises
 * consumed once it has copied them, so neither touches frames the other still works on. A counter
 * modulo kRingFrames is the place in the ring.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cstring>

namespace glimmora {

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, bool loops)
    : clip(std::move(clip)),
      loops(loops),
      reader(this->clip->Encoded()),
      converter(reader.SampleRate(), reader.Channels()),
      read([this](float* out, int frames) { return reader.Read(out, frames); }),
      ring(static_cast<std::size_t>(kRingFrames) * kAudioChannels) {}

void AudioStream::Fill() {
  std::int64_t end = written.load(std::memory_order_relaxed);
  std::int64_t room =
      std::min<std::int64_t>(kRingFrames - (end - consumed.load(std::memory_order_acquire)), kMostFramesPerFill);
  while (room > 0) {
    if (passFrames == clip->Frames()) {
      if (!loops) return;
      reader.Rewind();
      converter.Reset();
      passFrames = 0;
    }
    const int at = static_cast<int>(end % kRingFrames);
    // A run stops at the ring's end: with room 8192 at index 30000, it takes 2768 frames, then the
    // rest from index 0.
    const int want = static_cast<int>(std::min({room, static_cast<std::int64_t>(kRingFrames - at), clip->Frames() - passFrames}));
    float* into = &ring[static_cast<std::size_t>(at) * kAudioChannels];
    const int got = converter.Convert(into, want, read);
    std::fill(into + got * kAudioChannels, into + want * kAudioChannels, 0.0f);
    end += want;
    passFrames += want;
    room -= want;
    written.store(end, std::memory_order_release);
  }
}

int AudioStream::Read(float* out, int frames) {
  const std::int64_t start = consumed.load(std::memory_order_relaxed);
  const int count = static_cast<int>(std::min<std::int64_t>(frames, written.load(std::memory_order_acquire) - start));
  const int at = static_cast<int>(start % kRingFrames);
  // For 1000 frames at index 32268, first is 500 and the second copy takes 500 from the ring's
  // start.
  const int first = std::min(count, kRingFrames - at);
  std::memcpy(out, &ring[static_cast<std::size_t>(at) * kAudioChannels], sizeof(float) * first * kAudioChannels);
  std::memcpy(out + first * kAudioChannels, ring.data(), sizeof(float) * (count - first) * kAudioChannels);
  consumed.store(start + count, std::memory_order_release);
  return count;
}

}  // namespace glimmora
