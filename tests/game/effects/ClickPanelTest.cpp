#include "game/effects/ClickPanel.h"

#include "engine/platform/AppShell.h"
#include "engine/ui/UiParticles.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace glimmora {
namespace {

class ClickPanelTest : public testkit::UiTest {
 protected:
  ClickPanelTest() {
    // Presses arrive through a headless shell, delivered in the frame's input phase as the app
    // delivers them.
    host.Attach({.shell = &shell});
    ClickPanel::playClickSound = [this] { ++sounds; };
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
  ~ClickPanelTest() override { ClickPanel::playClickSound = nullptr; }

  void Press(Vec2 pixels) {
    shell.Post({.type = InputEventType::PointerDown, .position = pixels});
    shell.Post({.type = InputEventType::PointerUp, .position = pixels});
    Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  AppShell shell{{.headless = true, .windowSize = {540, 960}}};
  int sounds = 0;
  Node& layer = canvasNode.CreateChild("ClickPanel");
  ClickPanel& panel = layer.AddComponent<ClickPanel>();
  Node& holder = Element("parent", {0, 0}, {10, 10}, &layer);
  Node& effect = holder.CreateChild("clickEffect");
  UiParticles& burst = effect.AddComponent<UiParticles>();
};

TEST_F(ClickPanelTest, EachPressMovesTheBurstUnderTheFingerAndFiresItFromTheStart) {
  effect.localPosition = {7, 7, 0};
  Frames(3);
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(burst.ParticleCount(), 0);

  Press({100, 300});  // pixels; the canvas shows 2 units per pixel
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(burst.ParticleCount(), 8);
  EXPECT_EQ(holder.WorldPosition(), (Vec3{100, 300, 0}));
  EXPECT_EQ(holder.localPosition, (Vec3{200, 600, 0}));
  EXPECT_EQ(effect.localPosition, (Vec3{}));

  Frames(15);  // the particles die; the layout keeps the move; no press, no sound
  EXPECT_EQ(burst.ParticleCount(), 0);
  EXPECT_EQ(holder.WorldPosition(), (Vec3{100, 300, 0}));
  EXPECT_EQ(sounds, 1);

  Press({400, 50});  // within the burst's cycle: it still fires again from its start
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(burst.ParticleCount(), 8);
  EXPECT_EQ(holder.WorldPosition(), (Vec3{400, 50, 0}));
}

}  // namespace
}  // namespace glimmora
