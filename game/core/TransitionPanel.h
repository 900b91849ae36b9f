#pragma once
// The full-screen cover behind which screens are swapped. The slide: the slide layer fades in
// while the logo glides in from the left to the centre (both on real time, so it runs while a
// popup has stopped the game), rests, then glides out to the right on game time; at that moment
// the screen is covered and the pending action runs, then the layer fades out and the panel
// hides. The fade: a full-screen image darkens on game time, the action runs, and it clears.
// While shown, the logo leans on a damped spring as it moves right and springs upright when it
// stops.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/core/SpringFeel.h"

namespace glimmora {

class CanvasGroup;
class RectTransform;
class UiImage;

class TransitionPanel : public Component {
 public:
  static constexpr float kSlideFadeSeconds = 0.3f;
  static constexpr float kLogoMoveSeconds = 0.5f;
  static constexpr float kLogoRestSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.75f;

  // Authored.
  RectTransform* rectLogo = nullptr;  // the logo that slides across
  float offset = 0;                   // canvas units from the centre to the logo's off-screen places
  CanvasGroup* group = nullptr;       // opacity of the slide layer that holds the logo
  UiImage* backgroundFade = nullptr;  // the full-screen image of the fade
  float veloRotate = 0;               // degrees the logo leans while it moves right

  // Run time.
  std::function<void()> onTransitionDone;
  float cacheVelo = 0;  // the logo's horizontal position in the previous frame
  SpringFeel::tDampedSpringMotionParams springPram;
  float currentScale = 0;  // current lean, degrees
  float velScale = 0;
  float currentTarget = 0;
  int frequency = 10;
  float dampingRatio = 0.3f;

  // Slide transition; `_onTransitionDone` (or none) runs while the screen is covered.
  void ActiveTransition(std::function<void()> _onTransitionDone);
  // Fade transition; `_doneTransition` (or none) runs while the screen is dark.
  void ActiveTransitionByFade(std::function<void()> _doneTransition);

 protected:
  void OnFrame() override;

 private:
  // Fades the slide layer on real time.
  Tween FadeSlideLayer(float alpha);
  void SlideIn();
  void SlideOut();
  void Covered();
  // Fades the fade image on game time.
  Tween FadeImage(float alpha);
};

}  // namespace glimmora
