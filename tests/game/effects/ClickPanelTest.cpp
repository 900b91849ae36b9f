#include "game/effects/ClickPanel.h"

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AppShell.h"
#include "engine/ui/UiParticles.h"
#include "game/core/AudioManager.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

class ClickPanelTest : public testkit::UiTest {
 protected:
  ClickPanelTest() {
    // Presses arrive through a headless shell, delivered in the frame's input phase as the app
    // delivers them.
    host.Attach({.shell = &shell});
    // A second of tap sound on the audio manager: it plays until stopped, as no output is drawn.
    audio.audioClick->SetClip(std::make_shared<AudioClip>("click", std::vector<float>(2 * kAudioSampleRate, 0.1f)));
    panel.parent = &holder;
    panel.clickEffect = &burst;
    panel.eventSystem = &ui.events;
    holder.GetComponent<UiImage>()->raycastTarget = false;
    burst.duration = 0.5f;
    burst.bursts = {{0, 8}};
    burst.lifetime = 0.1f;
    burst.Stop();  // it played once when shown; taps alone fire it from here on
    burst.Clear();
  }
  ~ClickPanelTest() override {
    audio.GetNode().Destroy();  // its sources go before the engine
    Frame();
  }

  AudioManager& AddAudioManager() {
    host.Attach({}, {.audio = &engine});
    return tree.CreateNode("AudioManager").AddComponent<AudioManager>();
  }
  bool Sounding() const { return audio.audioClick->IsPlaying(); }

  void Press(Vec2 pixels) {
    shell.Post({.type = InputEventType::PointerDown, .position = pixels});
    shell.Post({.type = InputEventType::PointerUp, .position = pixels});
    Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  AppShell shell{{.headless = true, .windowSize = {540, 960}}};
  AudioEngine engine;
  AudioManager& audio = AddAudioManager();
  Node& layer = canvasNode.CreateChild("ClickPanel");
  ClickPanel& panel = layer.AddComponent<ClickPanel>();
  Node& holder = Element("parent", {0, 0}, {10, 10}, &layer);
  Node& effect = holder.CreateChild("clickEffect");
  UiParticles& burst = effect.AddComponent<UiParticles>();
};

TEST_F(ClickPanelTest, EachPressMovesTheBurstUnderTheFingerAndFiresItFromTheStart) {
  effect.localPosition = {7, 7, 0};
  Frames(3);
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(burst.ParticleCount(), 0);

  Press({100, 300});  // pixels; the canvas shows 2 units per pixel
  EXPECT_TRUE(Sounding());
  EXPECT_EQ(burst.ParticleCount(), 8);
  EXPECT_EQ(holder.WorldPosition(), (Vec3{100, 300, 0}));
  EXPECT_EQ(holder.localPosition, (Vec3{200, 600, 0}));
  EXPECT_EQ(effect.localPosition, (Vec3{}));

  audio.audioClick->Stop();
  Frames(15);  // the particles die; the layout keeps the move; no press, no sound
  EXPECT_EQ(burst.ParticleCount(), 0);
  EXPECT_EQ(holder.WorldPosition(), (Vec3{100, 300, 0}));
  EXPECT_FALSE(Sounding());

  Press({400, 50});  // within the burst's cycle: it still fires again from its start
  EXPECT_TRUE(Sounding());
  EXPECT_EQ(burst.ParticleCount(), 8);
  EXPECT_EQ(holder.WorldPosition(), (Vec3{400, 50, 0}));
}

}  // namespace
}  // namespace glimmora
