#pragma once
// The consent form: may usage statistics and crash reports be sent? "Allow" and "Don't allow"
// each close the form and then give the answer to whoever asked. The form does not stop game
// time itself: the consent flow pauses the game around it.
#include <functional>

#include "game/core/Popup.h"

namespace glimmora {

class Button;

class ConsentPanel : public Popup {
 public:
  static inline ConsentPanel* ins = nullptr;  // set when created, cleared when destroyed

  Button* buttonYes = nullptr;
  Button* buttonNo = nullptr;

  // Opens the form; `answered` runs once, with the player's answer, when it has closed.
  void Ask(std::function<void(bool)> answered);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnExitDone() override;

 private:
  void Answer(bool allowed);

  std::function<void(bool)> onAnswered;
  bool answer = false;
  bool answering = false;  // a button was pressed; further taps wait for the close
};

}  // namespace glimmora
