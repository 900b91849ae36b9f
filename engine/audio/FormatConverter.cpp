/*
 * Converts input pulled through a reader callback into stereo at the engine's rate, keeping a
 * sliding window of recent input frames. Convert counts output frames and works out which input
 * each one needs; when the window does not reach that far, it calls ReadInput, which drops what is
 * used up and appends more. The output's length is unknown until a read returns nothing; from then
 * on it bounds Convert's loop. ToEngineFormat runs the same path over a clip already decoded
 * whole.
 */
#include "engine/audio/FormatConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/AudioFormat.h"

namespace glimmora {
namespace {

// Catmull-Rom through four neighbouring samples, evaluated at t in [0, 1) between b and c.
float Cubic(float a, float b, float c, float d, float t) {
  // At t = 0 this is exactly b and it approaches c as t nears 1, so neighbouring segments join.
  // For samples 0, 0, 1, 1 the midpoint is 0.5.
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

FormatConverter::FormatConverter(int sampleRate, int channels)
    : sampleRate(sampleRate),
      channels(channels),
      step(static_cast<double>(sampleRate) / kAudioSampleRate),
      window(static_cast<std::size_t>(kWindowFrames) * kAudioChannels),
      readBuffer(static_cast<std::size_t>(kWindowFrames) * channels) {}

void FormatConverter::Reset() {
  windowStart = 0;
  held = 0;
  nextOutput = 0;
  // -1 means the end has not been met. With an old length left here, the resampling path would
  // take the input as ended and read no more.
  inputFrames = -1;
  outputFrames = -1;
}

int FormatConverter::Convert(float* out, int frames, const Reader& read) {
  const bool sameRate = sampleRate == kAudioSampleRate;
  int produced = 0;
  while (produced < frames && (outputFrames < 0 || nextOutput < outputFrames)) {
    if (sameRate) {
      // Output frame i is input frame i.
      const std::int64_t available = windowStart + held - nextOutput;
      // At the end of the input, ReadInput sets outputFrames equal to nextOutput, which ends the
      // loop.
      if (available <= 0) {
        ReadInput(read);
        continue;
      }
      const int run = static_cast<int>(std::min<std::int64_t>(frames - produced, available));
      std::memcpy(out + produced * kAudioChannels, &window[(nextOutput - windowStart) * kAudioChannels],
                  sizeof(float) * run * kAudioChannels);
      produced += run;
      nextOutput += run;
      continue;
    }
    // Computed from the frame's index rather than summed step by step, so rounding does not build
    // up and the cut into calls does not matter. At half the engine's rate, step is 0.5 and output
    // frame 3 lies at 1.5: base 1, t 0.5, from input frames 0 to 3.
    const double position = static_cast<double>(nextOutput) * step;
    const std::int64_t base = static_cast<std::int64_t>(position);
    // Until the input ends, every neighbour must be a real frame.
    if (inputFrames < 0 && base + 2 >= windowStart + held) {
      ReadInput(read);
      continue;
    }
    const float t = static_cast<float>(position - static_cast<double>(base));
    for (int channel = 0; channel < kAudioChannels; ++channel) {
      out[produced * kAudioChannels + channel] =
          Cubic(At(base - 1, channel), At(base, channel), At(base + 1, channel), At(base + 2, channel), t);
    }
    ++produced;
    ++nextOutput;
  }
  return produced;
}

void FormatConverter::ReadInput(const Reader& read) {
  // Keep the input from the first frame the next output needs (its left neighbour when resampling).
  const std::int64_t needed =
      sampleRate == kAudioSampleRate ? nextOutput : static_cast<std::int64_t>(static_cast<double>(nextOutput) * step) - 1;
  // The first output asks for frame -1, which the lower bound turns into the window's start; the
  // upper bound keeps from dropping frames not yet read.
  const std::int64_t keepFrom = std::clamp(needed, windowStart, windowStart + held);
  const int dropped = static_cast<int>(keepFrom - windowStart);
  // The two ranges may overlap, which memcpy does not allow.
  std::memmove(window.data(), window.data() + dropped * kAudioChannels, sizeof(float) * (held - dropped) * kAudioChannels);
  held -= dropped;
  windowStart = keepFrom;

  // The window always has room: an output frame needs at most a few input frames around it.
  const int got = read(readBuffer.data(), kWindowFrames - held);
  // An empty read is taken as the end for good, so the request above must never be for zero
  // frames.
  if (got <= 0) {
    inputFrames = windowStart + held;
    outputFrames = OutputFrames(inputFrames, sampleRate);
    return;
  }
  float* into = window.data() + held * kAudioChannels;
  for (int i = 0; i < got; ++i) {
    into[2 * i] = readBuffer[static_cast<std::size_t>(i) * channels];
    // For mono, channels - 1 is 0, so both sides get the same sample; for stereo this is the right
    // one.
    into[2 * i + 1] = readBuffer[static_cast<std::size_t>(i) * channels + channels - 1];
  }
  held += got;
}

std::int64_t FormatConverter::OutputFrames(std::int64_t inputFrames, int sampleRate) {
  // Empty input has to give zero, or Convert would go on to interpolate with no frame to read.
  if (sampleRate == kAudioSampleRate || inputFrames == 0) return inputFrames;
  return std::max<std::int64_t>(1, std::llround(static_cast<double>(inputFrames) * kAudioSampleRate / sampleRate));
}

float FormatConverter::At(std::int64_t frame, int channel) const {
  // While the length is unknown only the lower bound acts, turning frame -1 into frame 0.
  const std::int64_t last = inputFrames >= 0 ? inputFrames - 1 : std::numeric_limits<std::int64_t>::max();
  const std::int64_t clamped = std::clamp<std::int64_t>(frame, 0, last);
  return window[static_cast<std::size_t>(clamped - windowStart) * kAudioChannels + channel];
}

std::vector<float> ToEngineFormat(const DecodedAudio& audio) {
  std::size_t offset = 0;  // in samples
  const FormatConverter::Reader read = [&](float* out, int frames) {
    // Once offset reaches the end, count is 0, and the zero frames returned tell the converter
    // that the input is over.
    const std::size_t count = std::min(audio.samples.size() - offset, static_cast<std::size_t>(frames) * audio.channels);
    std::copy_n(audio.samples.begin() + static_cast<std::ptrdiff_t>(offset), count, out);
    offset += count;
    return static_cast<int>(count / audio.channels);
  };
  FormatConverter converter(audio.sampleRate, audio.channels);
  const std::size_t inFrames = audio.samples.size() / audio.channels;
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(FormatConverter::OutputFrames(static_cast<std::int64_t>(inFrames), audio.sampleRate)) *
              kAudioChannels);
  constexpr int kChunkFrames = 4096;
  float chunk[kChunkFrames * kAudioChannels];
  // A short chunk does not stop the loop; the call after it returns 0 and does.
  while (const int frames = converter.Convert(chunk, kChunkFrames, read)) {
    out.insert(out.end(), chunk, chunk + frames * kAudioChannels);
  }
  return out;
}

}  // namespace glimmora
