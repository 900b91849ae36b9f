#include "engine/core/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace glimmora {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;  // in units of the curve's progress
// The InOut forms of Back and Elastic squeeze each half into half the time, so they use a wider
// overshoot and a longer period to keep the character of the single curves.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

// Every family is defined by its In curve; Out and InOut are built from it.
using InCurve = float (*)(float);

float Out(InCurve in, float t) { return 1 - in(1 - t); }
float InOut(InCurve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return InQuad(t) * InQuad(t); }
float InQuint(float t) { return InQuart(t) * t; }
float InExpo(float t) { return std::exp2(10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float InBack(float t) { return Back(t, kBackOvershoot); }
float InBackForInOut(float t) { return Back(t, kInOutBackOvershoot); }

float Elastic(float t, float period) {
  return -std::exp2(10 * t - 10) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}
float InElastic(float t) { return Elastic(t, kElasticPeriod); }
float InElasticForInOut(float t) { return Elastic(t, kInOutElasticPeriod); }

// Bounce is naturally written as its Out form: four parabolas, each lower than the last.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return Out(InQuart, t);
    case Ease::InOutQuart: return InOut(InQuart, t);
    case Ease::InQuint: return InQuint(t);
    case Ease::OutQuint: return Out(InQuint, t);
    case Ease::InOutQuint: return InOut(InQuint, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBackForInOut, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOut(InElasticForInOut, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  return t;
}

}  // namespace glimmora
