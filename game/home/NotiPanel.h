#pragma once
// The self-closing notice: one line of text that closes itself one second of real time after
// it was shown. A second notice while one is showing replaces the text and keeps the first
// one's deadline.
#include <string>

#include "game/core/Popup.h"

namespace glimmora {

class UiText;

class NotiPanel : public Popup {
 public:
  static constexpr float kShowSeconds = 1;

  UiText* text = nullptr;  // the message
  RoutineHandle cor;       // the running close timer

  // Puts `_text` in the message and shows the notice.
  void SetText(const std::string& _text);

 protected:
  void OnPopupShown() override;

 private:
  Routine CloseLater();
};

}  // namespace glimmora
