#include "game/effects/ShinyEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace glimmora {
namespace {

constexpr float kMargin = 40;  // canvas units past the shape's edge, so the streak starts unseen
constexpr float kLowOpacity = 0.5f;
constexpr float kHighOpacity = 0.8f;
constexpr float kWaitBefore = 1;
constexpr float kCrossing = 1.5f;
constexpr float kWaitAfter = 4;  // counted from the start of the crossing

}  // namespace

void ShinyEffect::OnCreate() {
  if (!shapeButton || !shinyEffect) {
    Log::Error("ShinyEffect on " + GetNode().Path() + " needs its shapeButton and shinyEffect images");
    return;
  }
  offset = shapeButton->LocalRect().width + kMargin;
}

void ShinyEffect::OnShow() {
  if (shapeButton && shinyEffect) StartRoutine(Sweep());
}

void ShinyEffect::OnHide() { sweep.Kill(); }

Routine ShinyEffect::Sweep() {
  Node& streak = shinyEffect->GetNode();
  UiImage* image = shinyEffect;
  for (;;) {
    // Place the streak by its anchors first: the layout then keeps the jump below as a move,
    // even before it has placed the streak for the first time.
    if (auto* rect = streak.GetComponent<RectTransform>()) rect->ApplyLayout();
    streak.localPosition.x = -offset;
    image->color.a = kLowOpacity;
    co_await WaitSeconds{kWaitBefore};

    const Vec3 end{offset, streak.localPosition.y, streak.localPosition.z};
    auto getOpacity = [image] { return image->color.a; };
    auto setOpacity = [image](float a) { image->color.a = a; };
    sweep = Sequence(streak)
                .Then(DoLocalMove(streak, end, kCrossing))
                .Join(TweenValue<float>(streak, getOpacity, setOpacity, kHighOpacity, kCrossing / 2))
                .Join(TweenValue<float>(streak, getOpacity, setOpacity, kLowOpacity, kCrossing / 2)
                          .SetDelay(kCrossing / 2));
    co_await WaitSeconds{kWaitAfter};
  }
}

}  // namespace glimmora
