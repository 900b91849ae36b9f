/*
 * Checks the damped spring stepping of SpringFeel. CalcDampedSpringMotionParams turns a time step,
 * a frequency and a damping ratio into four coefficients, which UpdateDampedSpringMotion then
 * applies to position and velocity. Two tests run many steps and look at overshoot and rest; the
 * third compares one step with its formula.
 */
#include "game/core/SpringFeel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace glimmora {
namespace {

// The lowest position tells whether the spring crossed its target at 0; it starts at 1, where the
// motion begins.
struct SpringRun {
  float minPos = 1, finalPos = 1, finalVel = 0;
};

// From position 1 at rest towards 0, `steps` steps of 1/60 s.
SpringRun Simulate(float omega, float zeta, int steps = 240) {
  SpringFeel::tDampedSpringMotionParams params;
  float pos = 1, vel = 0;
  SpringRun run;
  for (int i = 0; i < steps; ++i) {
    SpringFeel::CalcDampedSpringMotionParams(params, 1.0f / 60.0f, omega, zeta);
    SpringFeel::UpdateDampedSpringMotion(pos, vel, 0.0f, params);
    run.minPos = std::min(run.minPos, pos);
  }
  run.finalPos = pos;
  run.finalVel = vel;
  return run;
}

TEST(SpringFeel, DampingDecidesOvershootAndEverySpringSettles) {
  const SpringRun under = Simulate(10, 0.3f);
  EXPECT_LT(under.minPos, -0.1f);  // swings past the target
  EXPECT_NEAR(under.finalPos, 0, 1e-3);

  // 600 steps are 10 s, against 4 s for the default run.
  const SpringRun over = Simulate(10, 2.0f, 600);
  EXPECT_GE(over.minPos, 0.0f);  // creeps in without crossing
  EXPECT_NEAR(over.finalPos, 0, 1e-2);

  // 0.99995 lies just below critical damping and must not overshoot or blow up either.
  for (float critical : {1.0f, 0.99995f}) {
    const SpringRun run = Simulate(15, critical);
    EXPECT_GE(run.minPos, -1e-6f) << critical;
    EXPECT_NEAR(run.finalPos, 0, 1e-3) << critical;
  }
}

TEST(SpringFeel, NoFrequencyMeansNoMotionAndNegativeValuesAreClamped) {
  const SpringRun still = Simulate(0, 0.5f);
  EXPECT_EQ(still.finalPos, 1.0f);
  EXPECT_EQ(still.finalVel, 0.0f);
  // The negative frequency is raised to 0, so this spring does not move either.
  const SpringRun clamped = Simulate(-5, -1);
  EXPECT_EQ(clamped.finalPos, 1.0f);
}

TEST(SpringFeel, CriticalStepMatchesItsClosedForm) {
  SpringFeel::tDampedSpringMotionParams params;
  SpringFeel::CalcDampedSpringMotionParams(params, 0.1f, 10, 1);
  // Frequency times step is 10 * 0.1 = 1, hence the exponent -1.
  const float e = std::exp(-1.0f), t = 0.1f * e, f = t * 10;
  EXPECT_FLOAT_EQ(params.m_posPosCoef, f + e);
  EXPECT_FLOAT_EQ(params.m_posVelCoef, t);
  EXPECT_FLOAT_EQ(params.m_velPosCoef, -10 * f);
  EXPECT_FLOAT_EQ(params.m_velVelCoef, e - f);

  float pos = 3, vel = 2;
  SpringFeel::UpdateDampedSpringMotion(pos, vel, 1, params);
  // The step works on the distance to the target: 3 - 1 = 2 goes in, and the target 1 is added
  // back at the end.
  EXPECT_FLOAT_EQ(pos, 2 * (f + e) + 2 * t + 1);
  EXPECT_FLOAT_EQ(vel, 2 * -10 * f + 2 * (e - f));
}

}  // namespace
}  // namespace glimmora
