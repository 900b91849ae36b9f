#pragma once
// Easing curves: how a tween's progress (the share of its duration gone, 0..1) maps to the share
// of the way from its start value to its end value. Each family has an In form (starts slowly),
// an Out form (ends slowly) and an InOut form (slow at both ends). Every curve maps 0 to 0 and 1
// to 1 exactly; Back and Elastic leave 0..1 on the way (Back overshoots by the usual 1.70158).
namespace glimmora {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The curve of every tween that names none: OutQuad, a quick start that settles gently, which
// suits most interface motion.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share at progress `t`; t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace glimmora
