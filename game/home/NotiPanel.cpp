/*
 * Sets the message and activates the popup, whose showing starts the timer that closes it.
 */
#include "game/home/NotiPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/UiText.h"

namespace glimmora {

void NotiPanel::SetText(const std::string& _text) {
  text->text = _text;
  GetNode().SetActive(true);
}

void NotiPanel::OnPopupShown() {
  // Drops a timer left from an earlier showing, which would otherwise close this one early.
  if (cor.Valid()) StopRoutine(cor);
  cor = StartRoutine(CloseLater());
}

Routine NotiPanel::CloseLater() {
  co_await WaitRealSeconds{kShowSeconds};
  OnExit();
  cor = {};
}

}  // namespace glimmora
