#pragma once
// A chapter card on the chapter screen. Its own button is the card; `buttonRef`, drawn over it
// with a press-to-shrink effect, is the play ribbon, shown only while the chapter is open. A tap
// on either runs `onclick`.
#include <functional>

#include "game/effects/ButtonBase.h"

namespace glimmora {

class UiText;
struct DataLevel;

class Chapter : public ButtonBase {
 public:
  Button* buttonRef = nullptr;
  UiText* textStars = nullptr;  // the stars won in the chapter, "won/most"
  std::function<void()> onclick;

  // Opens or closes the card: its button, and the ribbon's visibility and button.
  void ActiveButton(bool _active);
  // The ribbon pops in (OutBack, 0.5 s); both buttons take taps once it has arrived.
  void AnimUnlock();
  // Shows the stars won on the chapter's levels out of three per level.
  void ShowStars(const DataLevel& dataLevel);
  void OnClick() override;

 protected:
  void OnButtonCreate() override;
};

}  // namespace glimmora
