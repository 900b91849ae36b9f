#include "game/effects/ButtonBase.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace glimmora {

Button& ButtonBase::button() {
  if (!_button) _button = GetNode().GetComponent<Button>();
  if (!_button) _button = &GetNode().AddComponent<Button>();
  return *_button;
}

void ButtonBase::OnCreate() {
  // The button lives on this node, so it never outlives this component.
  button().AddListener([this] { OnClick(); });
  OnButtonCreate();
}

}  // namespace glimmora
