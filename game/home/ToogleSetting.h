#pragma once
// An on/off switch. A tap flips it: over kSwitchTime seconds of real time (it works while a
// popup has stopped game time) the knob `noteGreen` slides to x = +kKnobX (on) or −kKnobX
// (off) in its parent, keeping its height, the "on" pictures and label fade in and the "off"
// ones out, or the other way round. The change action runs at once, with the new state, not
// when the slide ends.
#include <functional>
#include <vector>

#include "engine/core/Tween.h"
#include "game/effects/ButtonBase.h"

namespace glimmora {

class Graphic;
class UiImage;
class UiText;

class ToogleSetting : public ButtonBase {
 public:
  static constexpr float kSwitchTime = 0.25f;
  static constexpr float kKnobX = 80;

  UiImage* bgGray = nullptr;     // the track's "off" face, over its "on" face
  UiImage* noteGreen = nullptr;  // the knob
  UiImage* noteGray = nullptr;   // the knob's "off" face
  UiText* onText = nullptr;
  UiText* offText = nullptr;

  bool active = true;
  std::function<void(bool)> onChangeToggle;

  // The end state of `on` at once, without the change action.
  void SetStateInstantly(bool on);
  // Animates to `on`, then runs the change action.
  void SwitchState(bool on);
  // Flips `active` and switches to it.
  void OnClick() override;

 private:
  // The pictures and labels that show when on, and those that show when off.
  std::vector<Graphic*> OnGraphics() const;
  std::vector<Graphic*> OffGraphics() const;
  void KillTweens();
  // The knob's x in its parent: its rectangle's placement when it has one (so a state set
  // before the first layout holds), else its local position.
  float KnobX() const;
  void SetKnobX(float x);

  std::vector<Tween> tweens;
};

}  // namespace glimmora
