// The mixer under the game's heaviest load: one second of output (48 kHz stereo) from eight
// looping sources on five groups while a snapshot transition moves two of them, rendered in
// device-sized buffers of 1024 frames; then the same with a one-shot posted every 0.1 s.
// Allocations inside the rendering calls, the path the device's callback runs, are counted:
// it must allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"

namespace glimmora {
namespace {

constexpr int kDeviceFrames = 1024;
constexpr int kSourceCount = 8;

// `seconds` of a stereo chord-like tone, different for each `seed`.
std::shared_ptr<const AudioClip> Tone(int seed, float seconds) {
  const int frames = static_cast<int>(seconds * kAudioSampleRate);
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kAudioSampleRate;
    samples[2 * i] = 0.1f * std::sin(6.2831853f * (220.0f + 30.0f * seed) * t);
    samples[2 * i + 1] = 0.1f * std::sin(6.2831853f * (330.0f + 20.0f * seed) * t);
  }
  return std::make_shared<const AudioClip>("tone", std::move(samples));
}

// The game's mixer layout: three music tracks under Music, effects under Sound.
struct Scene {
  Scene() {
    AudioMixer& mixer = engine.Mixer();
    mixer.AddGroup("Music");
    mixer.AddGroup("Sound");
    for (const char* track : {"MusicHome", "MusicGamePlay", "MusicChapter"}) mixer.AddGroup(track, "Music");
    mixer.AddSnapshot("snapMain", {{"MusicHome", 0}, {"MusicGamePlay", -80}, {"MusicChapter", -80}});
    mixer.AddSnapshot("snapGameplay", {{"MusicHome", -80}, {"MusicGamePlay", 0}, {"MusicChapter", -80}});
    const char* groups[kSourceCount] = {"MusicHome", "MusicGamePlay", "MusicChapter", "Sound",
                                        "Sound",     "Sound",         "Music",        "Master"};
    for (int i = 0; i < kSourceCount; ++i) {
      sources.push_back(std::make_unique<AudioSource>(engine, groups[i]));
      sources[i]->SetClip(Tone(i, 1.5f + 0.25f * i));
      sources[i]->SetLoop(true);
      sources[i]->SetVolume(0.8f);
      sources[i]->Play();
    }
    effect = Tone(9, 0.3f);
  }

  // One second of output; a transition spans it, so group levels move on every block.
  void RenderOneSecond(bool withOneShots) {
    engine.Mixer().TransitionTo(flip ? "snapMain" : "snapGameplay", 1.0f);
    flip = !flip;
    for (int done = 0, block = 0; done < kAudioSampleRate; done += kDeviceFrames, ++block) {
      if (withOneShots && block % 5 == 0) sources[3]->PlayOneShot(effect, 0.7f);
      const long long before = bench::AllocationCount();
      engine.Render(out);
      renderAllocations += bench::AllocationCount() - before;
      benchmark::DoNotOptimize(out.data());
    }
  }

  AudioEngine engine;
  std::vector<std::unique_ptr<AudioSource>> sources;
  std::shared_ptr<const AudioClip> effect;
  std::vector<float> out = std::vector<float>(kDeviceFrames * 2);
  bool flip = false;
  long long renderAllocations = 0;  // allocations inside Render calls only
};

void RenderOneSecond(benchmark::State& state, bool withOneShots) {
  Scene scene;
  scene.RenderOneSecond(withOneShots);  // warm-up: the first one-shot's bookkeeping is made here
  scene.renderAllocations = 0;
  for (auto _ : state) scene.RenderOneSecond(withOneShots);
  state.counters["allocs_per_second"] =
      benchmark::Counter(static_cast<double>(scene.renderAllocations) / static_cast<double>(state.iterations()));
  if (scene.renderAllocations != 0) state.SkipWithError("the rendering path allocated");
}

BENCHMARK_CAPTURE(RenderOneSecond, eight_sources, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOneSecond, eight_sources_and_one_shots, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
