/*
 * Wires three optional buttons to the popup's exit, with the owner's optional action following it
 * on yes.
 */
#include "game/editor/YesNoPopUp.h"

#include "engine/ui/Button.h"

namespace glimmora {

void YesNoPopUp::OnCreate() {
  if (buttonYes) {
    buttonYes->AddListener([this] {
      OnExit();
      if (_onclickYes) _onclickYes();
    });
  }
  if (buttonNo) buttonNo->AddListener([this] { OnExit(); });
  if (buttonBG) buttonBG->AddListener([this] { OnExit(); });
}

}  // namespace glimmora
