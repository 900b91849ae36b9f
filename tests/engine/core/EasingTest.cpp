/*
 * Checks the easing curves from two sides. One test sweeps each listed curve for exact end values,
 * clamping outside 0 to 1 and small steps in between, which catches badly joined pieces but not a
 * wrong shape. The other compares single points with reference values, which pins the shape.
 */
#include "engine/core/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glimmora {
namespace {

// Listed by hand, so a curve added to Ease is swept only once it is added here too.
constexpr Ease kEveryEase[] = {
    Ease::Linear,     Ease::InSine,      Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,     Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,     Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,      Ease::OutCirc,     Ease::InOutCirc,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,   Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Easing, EveryCurveRunsFromExactlyZeroToExactlyOneWithoutJumps) {
  for (Ease ease : kEveryEase) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // Inputs outside 0 to 1 give the end values rather than extrapolating, even for the Back and
    // Elastic curves, which leave that range in between.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // A wrong piece of a piecewise curve shows up as a jump between neighbouring samples (the
    // steepest true step is a Circ curve's square-root start, about 0.045).
    float previous = 0;
    for (int i = 1; i <= 1000; ++i) {
      const float value = Evaluate(ease, static_cast<float>(i) / 1000);
      // Neighbouring inputs differ by 0.001. A Circ start gives sqrt(1 - 0.999 * 0.999), about
      // 0.0447, just under the limit. A failure here ends the whole test, so later curves go
      // unchecked.
      ASSERT_LT(std::fabs(value - previous), 0.05f) << "at " << i;
      previous = value;
    }
  }
}

struct Sample {
  Ease ease;
  float t;
  float expected;
};

TEST(Easing, CurvesMatchTheirClassicDefinitions) {
  // The points at 0.8 reach the second half of in-out curves: InOutQuad gives 2 * 0.3 * 0.3 = 0.18
  // at 0.3, but 1 - 2 * 0.2 * 0.2 = 0.92 at 0.8.
  const Sample samples[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.3f, 0.108993f},     {Ease::OutSine, 0.3f, 0.453990f},     {Ease::InOutSine, 0.3f, 0.206107f},
      {Ease::InQuad, 0.3f, 0.09f},         {Ease::OutQuad, 0.3f, 0.51f},         {Ease::InOutQuad, 0.3f, 0.18f},
      {Ease::InOutQuad, 0.8f, 0.92f},
      {Ease::InCubic, 0.3f, 0.027f},       {Ease::OutCubic, 0.3f, 0.657f},       {Ease::InOutCubic, 0.3f, 0.108f},
      {Ease::InQuart, 0.3f, 0.0081f},      {Ease::OutQuart, 0.3f, 0.7599f},      {Ease::InOutQuart, 0.3f, 0.0648f},
      {Ease::InQuint, 0.3f, 0.00243f},     {Ease::OutQuint, 0.3f, 0.83193f},     {Ease::InOutQuint, 0.3f, 0.03888f},
      {Ease::InExpo, 0.3f, 0.0078125f},    {Ease::OutExpo, 0.3f, 0.875f},        {Ease::InOutExpo, 0.3f, 0.03125f},
      {Ease::InCirc, 0.3f, 0.046061f},     {Ease::OutCirc, 0.3f, 0.714143f},     {Ease::InOutCirc, 0.3f, 0.1f},
      {Ease::InBack, 0.3f, -0.0802f},      {Ease::OutBack, 0.3f, 0.907132f},     {Ease::InOutBack, 0.3f, -0.078833f},
      {Ease::OutBack, 0.8f, 1.046451f},    {Ease::InOutBack, 0.8f, 1.092556f},  // overshoots above 1
      {Ease::InElastic, 0.3f, -0.003906f}, {Ease::OutElastic, 0.3f, 0.875f},     {Ease::InOutElastic, 0.3f, 0.023939f},
      {Ease::InOutElastic, 0.8f, 1.003906f},
      {Ease::InBounce, 0.3f, 0.069375f},   {Ease::OutBounce, 0.3f, 0.680625f},   {Ease::InOutBounce, 0.3f, 0.045f},
      {Ease::OutBounce, 0.8f, 0.94f},      {Ease::InOutBounce, 0.8f, 0.88625f},
  };
  for (const Sample& s : samples) {
    EXPECT_NEAR(Evaluate(s.ease, s.t), s.expected, 1e-5f) << "curve " << static_cast<int>(s.ease) << " at " << s.t;
  }
}

}  // namespace
}  // namespace glimmora
