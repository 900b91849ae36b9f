#include "game/core/Popup.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace glimmora {

void Popup::OnShow() {
  if (canvasGroup) canvasGroup->blocksRaycasts = false;  // input waits for the board
  if (blackBG) FadeBackdrop(kBackdropOpacity, notFadeBlackBG ? 0.0f : timeTransition);
  boardTween.Kill();
  if (board) {
    boardTween = DoScale(*board, {1, 1, 1}, timeTransition).SetEase(Ease::OutBack).SetUnscaled().OnComplete([this] {
      OpenDone();
    });
  } else {
    Log::Error("Popup " + GetNode().Path() + " has no board");
    OpenDone();
  }
  OnPopupShown();
}

void Popup::OnExit() {
  if (!Visible()) return;
  if (canvasGroup) canvasGroup->blocksRaycasts = false;  // taps now reach what lies below
  if (blackBG && !notFadeBlackBG) FadeBackdrop(0, timeTransition);
  boardTween.Kill();  // an open animation still running must not finish after this
  if (board) {
    boardTween = DoScale(*board, {0, 0, 0}, timeTransition).SetEase(Ease::InBack).SetUnscaled().OnComplete([this] {
      CloseDone();
    });
  } else {
    CloseDone();
  }
}

void Popup::FadeBackdrop(float opacity, float duration) {
  UiImage* image = blackBG;
  backdropTween.Kill();
  backdropTween = TweenValue<float>(
                      image->GetNode(), [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
                      opacity, duration)
                      .SetUnscaled();
}

void Popup::OpenDone() {
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  if (unScaleTime) {
    GetTree().time.timeScale = 0;
    stoppedTime = true;
  }
}

void Popup::CloseDone() {
  GetNode().SetActive(false);
  if (blackBG) {
    backdropTween.Kill();
    blackBG->color.a = 0;
  }
  OnExitDone();
  if (!stoppedTime) return;
  stoppedTime = false;
  // Game time runs again only when no other open popup is holding it still (a shop opened over
  // the buy popup closes first).
  for (const Popup* other : GetTree().FindComponents<Popup>()) {
    if (other->stoppedTime) return;
  }
  GetTree().time.timeScale = 1;
}

}  // namespace glimmora
