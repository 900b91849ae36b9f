/*
 * Simulates and draws a pool of particles. OnFrame first ages and moves the live ones, then
 * advances the emission cycle and hands each stretch of it to EmitBetween, which turns it into
 * Emit calls. Stopping halts only the second half, so live particles still finish. Draw derives
 * size and colour from age alone.
 */
#include "engine/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Tree.h"
#include "engine/ui/Sprite.h"

namespace glimmora {

void UiParticles::Play() {
  // A finished one-shot cycle rewinds; an interrupted one resumes at its cycleTime.
  if (!looping && cycleTime >= duration) cycleTime = 0;
  emitting = true;
}

void UiParticles::Stop() { emitting = false; }

void UiParticles::Clear() { particles.clear(); }

void UiParticles::Restart() {
  Clear();
  cycleTime = 0;
  Play();
}

void UiParticles::OnShow() {
  if (playOnShow) Restart();
}

void UiParticles::Emit(int count) {
  const std::size_t capacity = static_cast<std::size_t>(std::max(0, maxParticles));
  if (particles.capacity() < capacity) particles.reserve(capacity);
  for (int i = 0; i < count && particles.size() < capacity; ++i) {
    const float degrees = direction + (Random::Value() - 0.5f) * spread;
    const float speed = startSpeed + (Random::Value() * 2 - 1) * speedSpread;
    const float radians = degrees * kDegToRad;
    // Anticlockwise on screen, where y grows downwards.
    particles.push_back({{0, 0}, {std::cos(radians) * speed, -std::sin(radians) * speed}, 0});
  }
}

void UiParticles::EmitBetween(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // Half-open, so a burst on the boundary between two steps fires once.
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
  // Counted from the cycle's start, so rounding never loses a particle.
  Emit(static_cast<int>(std::floor(rate * to)) - static_cast<int>(std::floor(rate * from)));
}

void UiParticles::OnFrame() {
  const float dt = GetTree().time.deltaTime;
  if (dt <= 0) return;
  // Age and move the live particles; the dead ones leave the pool (its order does not matter).
  for (std::size_t i = 0; i < particles.size();) {
    Particle& p = particles[i];
    p.age += dt;
    if (p.age >= lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is still aged this
      // frame.
      p = particles.back();
      particles.pop_back();
      continue;
    }
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
    ++i;
  }
  if (!emitting) return;
  // Newborn particles wait for the next frame to move: they are drawn where they start.
  float step = dt;
  // A step can cross the cycle's end: with duration 1, cycleTime 0.9 and dt 0.25, it emits over
  // 0.9 to 1, wraps, then over 0 to 0.15.
  while (emitting && step > 0) {
    const float end = std::min(cycleTime + step, duration);
    EmitBetween(cycleTime, end);
    step -= end - cycleTime;
    cycleTime = end;
    if (cycleTime < duration) break;
    // A looping cycle of zero length would never use up the step, so it stops instead.
    if (looping && duration > 0) {
      cycleTime = 0;
    } else {
      emitting = false;
    }
  }
}

void UiParticles::Draw(const GraphicDraw& draw) {
  const Color tint = DrawColor();
  const TextureId texture = sprite ? sprite->texture : kWhiteTexture;
  const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  for (const Particle& p : particles) {
    // OnFrame removes particles at their lifetime, so t stays below 1 unless lifetime is zero or
    // less.
    const float t = lifetime > 0 ? p.age / lifetime : 1;
    const float size = Lerp(startSize, endSize, t);
    const Color c = Lerp(startColor, endColor, t);
    DrawRect(draw, {p.position.x - size / 2, p.position.y - size / 2, size, size}, uv,
             {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, texture);
  }
}

}  // namespace glimmora
