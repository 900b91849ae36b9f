#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"

namespace glimmora::audiotest {
namespace {

// Chooses SDL's audio driver for one test, putting the old choice back afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (previous) {
      setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> previous;
};

std::shared_ptr<const AudioClip> Silence(float seconds) {
  return std::make_shared<const AudioClip>("silence", std::vector<float>(2 * std::lround(seconds * 48000), 0.0f));
}

TEST(AudioDevice, WithoutOneTheGameRunsOnSilentAndOnTime) {
  AudioDriver driver("no-such-driver");
  AudioEngine engine;
  LogCapture log;
  EXPECT_FALSE(engine.Open());
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string line = log.Lines()[0].text;
  EXPECT_EQ(line.rfind("Audio: no output device (", 0), 0u) << line;
  EXPECT_TRUE(line.ends_with("), running silent")) << line;

  engine.Mixer().AddGroup("MusicHome");
  engine.Mixer().AddSnapshot("snapMain", {{"MusicHome", -80}});
  AudioSource source(engine);
  source.SetClip(Silence(0.1f));
  source.Play();
  engine.Mixer().TransitionTo("snapMain", 0.15f);
  // Frames of the game loop move the audio clock: the clip ends and the transition finishes.
  Time time;
  for (int frame = 0; frame < 12; ++frame) {
    time.Advance(1.0 / 60);
    engine.Update(time);
  }
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(engine.Mixer().GetFloat("MusicHome"), -80.0f);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AudioDevice, OpensTheDummyOutputAndMixesThere) {
  AudioDriver driver("dummy");
  AudioEngine engine;
  ASSERT_TRUE(engine.Open());
  EXPECT_TRUE(engine.Open());
  AudioSource source(engine);
  source.SetClip(std::make_shared<const AudioClip>("tone", std::vector<float>(2 * 4800, 0.5f)));
  source.SetLoop(true);
  source.Play();
  std::vector<float> out(64, 1.0f);
  engine.Render(out);  // the device's thread does the mixing: nothing here
  for (float sample : out) ASSERT_EQ(sample, 0.0f);
  engine.Close();
  EXPECT_FALSE(engine.IsOpen());
  engine.Render(out);
  EXPECT_FLOAT_EQ(out[0], 0.5f);  // the loop still plays, now mixed on this thread
}

}  // namespace
}  // namespace glimmora::audiotest
