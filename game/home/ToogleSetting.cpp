/*
 * Moves a switch between its two looks, either by tweens from the present values (SwitchState) or
 * by writing the end values (SetStateInstantly). Both first kill the tweens kept in `tweens`, so
 * no earlier animation goes on writing to the same knob and colours. OnClick and SetStateInstantly
 * update `active`; SwitchState leaves it alone.
 */
#include "game/home/ToogleSetting.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace glimmora {

// Entries may be null, so the loops over both lists check each one.
std::vector<Graphic*> ToogleSetting::OnGraphics() const { return {noteGreen, onText}; }

std::vector<Graphic*> ToogleSetting::OffGraphics() const { return {noteGray, bgGray, offText}; }

// Needs a non-null noteGreen, which callers check first.
float ToogleSetting::KnobX() const {
  const Node& knob = noteGreen->GetNode();
  if (const RectTransform* rect = knob.GetComponent<RectTransform>()) return rect->anchoredPosition.x;
  return knob.localPosition.x;
}

void ToogleSetting::SetKnobX(float x) {
  Node& knob = noteGreen->GetNode();
  if (RectTransform* rect = knob.GetComponent<RectTransform>()) {
    rect->anchoredPosition.x = x;
  } else {
    knob.localPosition.x = x;
  }
}

void ToogleSetting::OnClick() {
  active = !active;
  SwitchState(active);
}

void ToogleSetting::SwitchState(bool on) {
  KillTweens();
  if (noteGreen) {
    // The slide starts from wherever the knob is: tapped again at x = 20 on its way to 80, it
    // turns back from 20 to -80.
    tweens.push_back(TweenValue<float>(
                         noteGreen->GetNode(), [this] { return KnobX(); }, [this](float x) { SetKnobX(x); },
                         on ? kKnobX : -kKnobX, kSwitchTime)
                         .SetUnscaled());
  }
  auto fade = [this](Graphic* graphic, float opacity) {
    if (!graphic) return;
    // The graphic is captured by value because the tween outlives this call.
    tweens.push_back(TweenValue<float>(
                         graphic->GetNode(), [graphic] { return graphic->color.a; },
                         [graphic](float a) { graphic->color.a = a; }, opacity, kSwitchTime)
                         .SetUnscaled());
  };
  for (Graphic* graphic : OnGraphics()) fade(graphic, on ? 1.0f : 0.0f);
  for (Graphic* graphic : OffGraphics()) fade(graphic, on ? 0.0f : 1.0f);
  if (onChangeToggle) onChangeToggle(on);
}

void ToogleSetting::SetStateInstantly(bool on) {
  KillTweens();
  active = on;
  if (noteGreen) SetKnobX(on ? kKnobX : -kKnobX);
  for (Graphic* graphic : OnGraphics()) {
    // Resets the whole colour to white, whereas the fade in SwitchState changes alpha alone.
    if (graphic) graphic->color = {1, 1, 1, on ? 1.0f : 0.0f};
  }
  for (Graphic* graphic : OffGraphics()) {
    if (graphic) graphic->color = {1, 1, 1, on ? 0.0f : 1.0f};
  }
}

void ToogleSetting::KillTweens() {
  for (Tween& tween : tweens) tween.Kill();
  tweens.clear();
}

}  // namespace glimmora
