#include "tests/engine/ui/UiTestSupport.h"

#include "engine/core/Random.h"
#include "engine/ui/UiParticles.h"

namespace glimmora {
namespace {

class Particles : public testkit::UiTest {
 protected:
  Particles() {
    emitter.GetNode().GetComponent<UiImage>()->color.a = 0;  // only the particles draw
    emitter.lifetime = 10;
  }
  UiParticles& emitter = Element("emitter", {540, 960}, {10, 10}).AddComponent<UiParticles>();
};

TEST_F(Particles, BurstsAndRateEmitOnTheirSchedule) {
  emitter.duration = 2;
  emitter.bursts = {{0, 10}, {0.6f, 5}};
  emitter.rate = 6;
  std::vector<int> counts;
  for (int frame = 1; frame <= 150; ++frame) {
    Frame();
    if (frame % 30 == 25) counts.push_back(emitter.ParticleCount());
  }
  // Seen at 0.42 s, 0.92 s, ...: one from the rate every sixth of a second besides the bursts,
  // until the cycle ends at 2 s with 12 from the rate.
  EXPECT_EQ(counts, (std::vector<int>{12, 20, 23, 26, 27}));
  EXPECT_FALSE(emitter.IsEmitting());

  emitter.maxParticles = 30;  // a pool of 30 takes no more
  emitter.Restart();
  emitter.bursts = {{0, 100}};
  Frame();
  EXPECT_EQ(emitter.ParticleCount(), 30);
}

TEST_F(Particles, ParticlesLiveTheirLifetimeAndStopOrClearEndThem) {
  emitter.lifetime = 0.5f;
  emitter.looping = true;
  emitter.bursts = {{0, 4}};
  emitter.duration = 0.25f;  // a burst every quarter second
  Frames(25);
  EXPECT_EQ(emitter.ParticleCount(), 8);
  Frames(10);  // a third burst came, the first one's particles are gone
  EXPECT_EQ(emitter.ParticleCount(), 8);

  emitter.Stop();
  Frames(15);
  EXPECT_EQ(emitter.ParticleCount(), 4);  // the live ones finish their lives
  Frames(16);
  EXPECT_EQ(emitter.ParticleCount(), 0);

  emitter.Play();
  Frames(20);
  EXPECT_GT(emitter.ParticleCount(), 0);
  emitter.Clear();
  EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(Particles, TheyFlyFallAndFadeTheSameWayForTheSameSeed) {
  emitter.bursts = {{0, 1}};
  emitter.spread = 0;
  emitter.direction = 90;
  emitter.startSpeed = 600;
  emitter.startColor = {1, 1, 1, 1};
  emitter.endColor = {1, 1, 1, 0};
  emitter.lifetime = 2;
  Frame();
  const float born = ui.drawList.Vertices()[0].position.y;
  Frames(30);  // half a second of flight: 300 units (150 pixels) up
  EXPECT_NEAR(ui.drawList.Vertices()[0].position.y, born - 150, 1e-2);
  EXPECT_NEAR(ui.drawList.Vertices()[0].color.a, 0.75f, 1e-3);

  emitter.bursts = {{0, 20}};
  emitter.spread = 120;
  emitter.speedSpread = 200;
  emitter.gravity = {0, 900};
  auto run = [&] {
    Random::Seed(7);
    emitter.Restart();
    Frames(40);
    const auto vertices = ui.drawList.Vertices();
    std::vector<Vec2> corners;
    for (const Vertex& v : vertices) corners.push_back(v.position);
    return corners;
  };
  const std::vector<Vec2> first = run();
  EXPECT_EQ(first.size(), 20u * 4);
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace glimmora
