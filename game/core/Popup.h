#pragma once
// The base of every modal panel. Showing the popup's node opens it: the backdrop fades in and
// the board scales up from 0 (OutBack), both on real time; only when the board has arrived does
// the popup take input, and, with `unScaleTime`, game time stops. OnExit() closes it: input
// passes through at once, the backdrop fades out and the board scales down (InBack); then the
// node hides, the backdrop is cleared, OnExitDone() runs and, with `unScaleTime`, game time
// runs again at scale 1.
//
// Subclasses never override OnShow: they add to the opening through OnPopupShown(), which runs
// right after the open animation has started, and react to their own closing in OnExitDone().
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace glimmora {

class CanvasGroup;
class Node;
class UiImage;

class Popup : public Component {
 public:
  static constexpr float kBackdropOpacity = 0.7f;

  CanvasGroup* canvasGroup = nullptr;  // input reaches the popup only while it blocks rays
  Node* board = nullptr;               // the content box; at scale 0 while closed
  UiImage* blackBG = nullptr;          // the dimming backdrop, or none
  float timeTransition = 0.5f;         // seconds of the open and close animations
  bool unScaleTime = true;             // game time stands still while fully open
  bool notFadeBlackBG = false;         // the backdrop jumps instead of fading

  // Starts the close animation (buttons and other screens call it). Nothing happens while the
  // popup is hidden.
  void OnExit();

 protected:
  void OnShow() final;
  // Runs each time the popup is shown, after its open animation has started.
  virtual void OnPopupShown() {}
  // Runs after the close animation, once the popup is hidden.
  virtual void OnExitDone() {}

 private:
  void FadeBackdrop(float opacity, float duration);
  void OpenDone();
  void CloseDone();

  // The running board and backdrop animations: a new one replaces the old, so opening and
  // closing never fight over the board.
  Tween boardTween;
  Tween backdropTween;
  bool stoppedTime = false;  // this popup has opened and holds game time still
};

}  // namespace glimmora
