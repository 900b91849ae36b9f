#pragma once
// A closed-form damped spring: compute the coefficients of one step from the frame's duration,
// then advance any number of (position, velocity) pairs with two multiply-adds each. Stable for
// any step length; allocates nothing.
namespace glimmora {

class SpringFeel {
 public:
  SpringFeel() = delete;

  struct tDampedSpringMotionParams {
    float m_posPosCoef = 1;
    float m_posVelCoef = 0;
    float m_velPosCoef = 0;
    float m_velVelCoef = 1;
  };

  // Coefficients of one step of `deltaTime` seconds for angular frequency ω (radians per second)
  // and damping ratio ζ (1: critical; below: it overshoots; above: it creeps).
  static void CalcDampedSpringMotionParams(tDampedSpringMotionParams& pOutParams, float deltaTime,
                                           float angularFrequency, float dampingRatio);
  // Advances `pPos` and `pVel` one step towards `equilibriumPos`.
  static void UpdateDampedSpringMotion(float& pPos, float& pVel, float equilibriumPos,
                                       const tDampedSpringMotionParams& springParams);
};

}  // namespace glimmora
