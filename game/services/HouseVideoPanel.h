#pragma once
// The full-screen player of house videos, above every screen and popup. A video plays its
// promotion for kVideoSeconds of real time (a stopped game clock does not hold it) with a
// progress bar and a countdown; only then does the close button appear. The player cannot be
// closed before the end. Whenever the player hides, the action handed to Play() hears whether
// the video played to its end.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace glimmora {

class Button;
class CanvasGroup;
class HousePromotion;
class RectTransform;
class UiText;

class HouseVideoPanel : public Component {
 public:
  // The length of every house video, in seconds.
  static constexpr float kVideoSeconds = 5;
  static constexpr float kFadeInSeconds = 0.25f;

  using OnClosed = std::function<void(bool watchedToEnd, double secondsWatched)>;

  CanvasGroup* group = nullptr;            // fades the player in
  HousePromotion* promotion = nullptr;     // the animated content
  RectTransform* imageProgress = nullptr;  // the bar's line, sliding in from the left
  Node* timer = nullptr;                   // the countdown badge, until the end
  UiText* textTimer = nullptr;             // whole seconds left
  Button* buttonClose = nullptr;           // shown at the end

  // Shows the player and plays a video from its start. Ignored while one is playing.
  void Play(OnClosed onClosed);
  // Closes the player once the video has played to its end; before that it does nothing.
  void Close();
  // While paused the video holds its place.
  void SetPaused(bool pause) { paused = pause; }

  bool Playing() const { return static_cast<bool>(onClosed); }
  bool Finished() const { return elapsed >= kVideoSeconds; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnHide() override;

 private:
  void ShowProgress();
  void ShowCloseButton();

  OnClosed onClosed;
  double elapsed = 0;
  bool paused = false;
  Tween fadeTween;
  Tween closeTween;
};

}  // namespace glimmora
