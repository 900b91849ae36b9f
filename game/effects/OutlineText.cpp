#include "game/effects/OutlineText.h"

#include "engine/core/Node.h"
#include "engine/ui/UiText.h"

namespace glimmora {

void OutlineText::OnFrame() {
  if (started) return;
  started = true;
  _textField = GetNode().GetComponent<UiText>();
  if (!_textField || !_textMaterialSO) return;
  // The text shapes itself again for the new outline at its next draw.
  _textField->style.outline = {_textMaterialSO->OutlineColor.ToColor(), _textMaterialSO->OutlineThickness,
                               _textMaterialSO->FaceDilate};
}

}  // namespace glimmora
