/*
 * Covers the screen, runs the caller's action while it is covered, then uncovers it and hides the
 * node. One route fades in a layer while a logo slides across, each step starting the next on
 * completion. The other simply fades an image in and out. Meanwhile OnFrame tilts the logo with a
 * spring according to its movement.
 */
#include "game/core/TransitionPanel.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace glimmora {
namespace {

// Glides the logo along its horizontal anchored position.
Tween MoveLogoTo(RectTransform& logo, float x, float duration) {
  // The tween's functions run after this call returns, so they capture a pointer by value.
  RectTransform* rect = &logo;
  return TweenValue<float>(
      logo.GetNode(), [rect] { return rect->anchoredPosition.x; }, [rect](float v) { rect->anchoredPosition.x = v; }, x,
      duration);
}

}  // namespace

void TransitionPanel::ActiveTransition(std::function<void()> _onTransitionDone) {
  onTransitionDone = std::move(_onTransitionDone);
  GetNode().SetActive(true);
  FadeSlideLayer(1).SetEase(Ease::OutQuad);
  SlideIn();
}

Tween TransitionPanel::FadeSlideLayer(float alpha) {
  CanvasGroup* layer = group;
  return TweenValue<float>(
             layer->GetNode(), [layer] { return layer->alpha; }, [layer](float a) { layer->alpha = a; }, alpha,
             kSlideFadeSeconds)
      .SetUnscaled();
}

void TransitionPanel::SlideIn() {
  // Starts left of centre for a positive offset; SlideOut later carries the logo to the opposite
  // side.
  rectLogo->anchoredPosition.x = -offset;
  MoveLogoTo(*rectLogo, 0, kLogoMoveSeconds).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([this] { SlideOut(); });
}

void TransitionPanel::SlideOut() {
  // Game time: while a popup has stopped the game, the logo waits at the centre.
  MoveLogoTo(*rectLogo, offset, kLogoMoveSeconds).SetDelay(kLogoRestSeconds).OnComplete([this] { Covered(); });
}

void TransitionPanel::Covered() {
  // Emptied before the call, so the action cannot run twice and may store a new one.
  std::function<void()> action = std::exchange(onTransitionDone, nullptr);
  if (action) action();
  FadeSlideLayer(0).OnComplete([this] { GetNode().SetActive(false); });
}

void TransitionPanel::ActiveTransitionByFade(std::function<void()> _doneTransition) {
  GetNode().SetActive(true);
  // Clears what an earlier fade may have left, so the image starts transparent.
  backgroundFade->color.a = 0;
  FadeImage(1).OnComplete([this, done = std::move(_doneTransition)] {
    if (done) done();
    FadeImage(0).OnComplete([this] { GetNode().SetActive(false); });
  });
}

Tween TransitionPanel::FadeImage(float alpha) {
  UiImage* image = backgroundFade;
  return TweenValue<float>(
      image->GetNode(), [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, alpha,
      kFadeSeconds);
}

void TransitionPanel::OnFrame() {
  SpringFeel::CalcDampedSpringMotionParams(springPram, GetTree().time.deltaTime, static_cast<float>(frequency),
                                           dampingRatio);
  // Despite its name, currentScale holds the logo's z rotation.
  SpringFeel::UpdateDampedSpringMotion(currentScale, velScale, currentTarget, springPram);
  Node& logo = rectLogo->GetNode();
  logo.localRotation.z = currentScale;
  const float x = rectLogo->anchoredPosition.x;
  // The tilt target is veloRotate only while x grows: moving from -100 to -80 sets it, and
  // standing still returns it to 0. It is chosen after the spring step, so it takes effect next
  // frame.
  currentTarget = x > cacheVelo ? veloRotate : 0;
  cacheVelo = x;
}

}  // namespace glimmora
