/*
 * Solves the damped spring exactly for one time step. The first function turns step length,
 * frequency and damping into four coefficients; the second applies them to a position and
 * velocity. Coefficients can be shared by springs with the same settings and step.
 */
#include "game/core/SpringFeel.h"

#include <algorithm>
#include <cmath>

namespace glimmora {

void SpringFeel::CalcDampedSpringMotionParams(tDampedSpringMotionParams& out, float deltaTime, float angularFrequency,
                                              float dampingRatio) {
  // Ratios within this distance of 1 take the critical branch, because the other two divide by zb
  // or alpha, which reach 0 at exactly 1.
  constexpr float kEpsilon = 0.0001f;
  const float omega = std::max(angularFrequency, 0.0f);
  const float zeta = std::max(dampingRatio, 0.0f);
  const float dt = deltaTime;

  if (omega < kEpsilon) {
    out = {};  // no motion
  } else if (zeta > 1.0f + kEpsilon) {
    // over-damped
    const float za = -omega * zeta;
    const float zb = omega * std::sqrt(zeta * zeta - 1.0f);
    const float z1 = za - zb;
    const float z2 = za + zb;
    const float e1 = std::exp(z1 * dt);
    const float e2 = std::exp(z2 * dt);
    const float k = 1.0f / (2.0f * zb);
    const float e1k = e1 * k;
    const float e2k = e2 * k;
    out.m_posPosCoef = e1k * z2 - z2 * e2k + e2;
    out.m_posVelCoef = e2k - e1k;
    out.m_velPosCoef = (z1 * e1k - z2 * e2k + e2) * z2;
    out.m_velVelCoef = z2 * e2k - z1 * e1k;
  } else if (zeta < 1.0f - kEpsilon) {
    // under-damped
    const float omegaZeta = omega * zeta;
    const float alpha = omega * std::sqrt(1.0f - zeta * zeta);
    const float e = std::exp(-omegaZeta * dt);
    const float c = std::cos(alpha * dt);
    const float s = std::sin(alpha * dt);
    const float q = e * omegaZeta * s / alpha;
    out.m_posPosCoef = e * c + q;
    out.m_posVelCoef = e * s / alpha;
    out.m_velPosCoef = -e * s * alpha - omegaZeta * q;
    out.m_velVelCoef = e * c - q;
  } else {
    // critically damped
    const float e = std::exp(-omega * dt);
    // For omega 10 and dt 0.1, e is about 0.368, t 0.0368 and f 0.368. An offset of 1 at rest
    // becomes about 0.736 with velocity -3.68.
    const float t = dt * e;
    const float f = t * omega;
    out.m_posPosCoef = f + e;
    out.m_posVelCoef = t;
    out.m_velPosCoef = -omega * f;
    out.m_velVelCoef = e - f;
  }
}

void SpringFeel::UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                                          const tDampedSpringMotionParams& p) {
  // The coefficients describe motion around 0, so the target is subtracted here and added back
  // below. Both old values are saved first because each result needs both.
  const float oldPos = pPos - equilibriumPos;
  const float oldVel = pVel;
  pPos = oldPos * p.m_posPosCoef + oldVel * p.m_posVelCoef + equilibriumPos;
  pVel = oldPos * p.m_velPosCoef + oldVel * p.m_velVelCoef;
}

}  // namespace glimmora
