#pragma once
// The confirmation the editor screens show before leaving: yes starts closing and runs the
// owner's action; no, or a tap around the board, only closes.
#include <functional>

#include "game/core/Popup.h"

namespace glimmora {

class Button;

class YesNoPopUp : public Popup {
 public:
  Button* buttonYes = nullptr;
  Button* buttonNo = nullptr;
  Button* buttonBG = nullptr;
  std::function<void()> _onclickYes;

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
