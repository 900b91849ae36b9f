/*
 * A slot tab that reports a tap only while it is inactive and shows its frame through
 * ActiveClicking.
 */
#include "game/editor/ButtonTypeItem.h"

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"

namespace glimmora {

void ButtonTypeItem::ActiveClicking(bool _active) {
  isClicking = _active;
  if (frameClickButton) frameClickButton->GetNode().SetActive(_active);
}

void ButtonTypeItem::OnClick() {
  if (isClicking || !onclick) return;
  onclick();
}

}  // namespace glimmora
