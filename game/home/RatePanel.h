#pragma once
// The store-rating popup: "no" and the close button dismiss it; "yes" dismisses it, remembers
// that the player chose to rate (so it is never offered again) and opens the store page.
#include <string>

#include "game/core/Popup.h"

namespace glimmora {

class Button;

class RatePanel : public Popup {
 public:
  Button* buttonYes = nullptr;
  Button* buttonNo = nullptr;
  Button* buttonX = nullptr;
  std::string _url;  // the store page

 protected:
  void OnCreate() override;

 private:
  void Rate();
};

}  // namespace glimmora
