/*
 * Runs one video at a time as a timer with a progress display. A stored `onClosed` is what marks a
 * video as playing: Play() sets it, OnFrame() advances `elapsed` until the end, and OnHide() takes
 * it out and calls it. Close() only hides the node, so a finished video and one hidden early
 * report through the same path.
 */
#include "game/services/HouseVideoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/services/HousePromotion.h"

namespace glimmora {

void HouseVideoPanel::OnCreate() {
  buttonClose->AddListener([this] { Close(); });
}

void HouseVideoPanel::Play(OnClosed closed) {
  if (Playing()) {
    Log::Error("House video: a video is already playing");
    return;
  }
  onClosed = std::move(closed);
  elapsed = 0;
  paused = false;
  timer->SetActive(true);
  buttonClose->GetNode().SetActive(false);
  ShowProgress();
  CanvasGroup* fading = group;
  fading->alpha = 0;
  fadeTween =
      TweenValue<float>(
          GetNode(), [fading] { return fading->alpha; }, [fading](float a) { fading->alpha = a; }, 1.0f, kFadeInSeconds)
          .SetUnscaled();
  GetNode().SetActive(true);
  promotion->Play();
}

void HouseVideoPanel::Close() {
  if (!Finished()) return;
  GetNode().SetActive(false);
}

void HouseVideoPanel::OnFrame() {
  if (!Playing() || Finished()) return;
  // Clamped so the end is hit exactly: 4.99 + 0.02 becomes 5, and the next frame returns above, so
  // the close button is shown once.
  if (!paused) elapsed = std::min<double>(kVideoSeconds, elapsed + GetTree().time.unscaledDeltaTime);
  ShowProgress();
  if (Finished()) ShowCloseButton();
}

void HouseVideoPanel::OnHide() {
  fadeTween.Kill();
  closeTween.Kill();
  promotion->Stop();
  if (!Playing()) return;
  // Cleared before it runs: the action may start the next video.
  OnClosed closed = std::move(onClosed);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly for Playing()
  // to turn false.
  onClosed = nullptr;
  closed(Finished(), elapsed);
}

void HouseVideoPanel::ShowProgress() {
  // At 2 s the share is 0.4, so the line sits 60% of its width to the left and the countdown shows
  // 3. Rounding up keeps 1 on show through the last second.
  const double share = elapsed / kVideoSeconds;
  imageProgress->anchoredPosition.x = -imageProgress->sizeDelta.x * static_cast<float>(1 - share);
  textTimer->text = std::to_string(static_cast<int>(std::ceil(kVideoSeconds - elapsed)));
}

void HouseVideoPanel::ShowCloseButton() {
  timer->SetActive(false);
  Node& close = buttonClose->GetNode();
  close.localScale = {0, 0, 1};
  close.SetActive(true);
  closeTween = DoScale(close, {1, 1, 1}, 0.35f).SetEase(Ease::OutBack).SetUnscaled();
  promotion->Cheer();
}

}  // namespace glimmora
