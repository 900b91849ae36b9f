#pragma once
// Particles drawn inside the UI, as a graphic of their node: over the siblings drawn before it,
// under those after. Particles start at the node's pivot and live in its space (they move with
// it). An emission cycle of `duration` seconds fires its bursts (`count` particles at `time`
// seconds into the cycle) and emits `rate` particles a second; looping repeats the cycle.
// Each particle flies off at `startSpeed` in a direction within `spread` degrees around
// `direction`, falls with `gravity`, and grows from `startSize` to `endSize` and shades from
// `startColor` to `endColor` over its `lifetime`.
//
// Runs on game time, one step per frame. Draws from the game's one random source (seed it for
// the same particles every run). Live particles are held in a pool of `maxParticles` made once:
// no frame allocates, and particles beyond the pool are not emitted.
#include <vector>

#include "engine/ui/Graphic.h"

namespace glimmora {

struct Sprite;

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 1;
};

class UiParticles : public Graphic {
 public:
  UiParticles() { raycastTarget = false; }

  float duration = 1;
  bool looping = false;
  bool playOnShow = true;  // restart each time the node becomes visible
  float rate = 0;          // particles per second
  std::vector<ParticleBurst> bursts;
  float lifetime = 1;
  float startSpeed = 300;  // canvas units per second
  float speedSpread = 0;   // each particle's speed is startSpeed ± up to this
  float direction = 90;    // degrees anticlockwise from pointing right on screen: 90 is up
  float spread = 360;      // the width of the cone of directions, in degrees
  Vec2 gravity;            // canvas units per second², y down
  float startSize = 20, endSize = 20;
  Color startColor, endColor;
  const Sprite* sprite = nullptr;  // none: solid squares
  int maxParticles = 100;

  // Plays the cycle from where it is (from the start after Stop or at its end).
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes the live particles (emission goes on if playing).
  void Clear();
  // Clears and plays the cycle from its start.
  void Restart();

  bool IsEmitting() const { return emitting; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Draw(const GraphicDraw& draw) override;

 protected:
  void OnShow() override;
  void OnFrame() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  // Fires the bursts and the rate over the cycle time [from, to).
  void EmitBetween(float from, float to);
  void Emit(int count);

  std::vector<Particle> particles;  // the pool: capacity maxParticles
  bool emitting = false;
  float cycleTime = 0;  // seconds into the current cycle
};

}  // namespace glimmora
