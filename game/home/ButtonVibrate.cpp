#include "game/home/ButtonVibrate.h"

#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"

namespace glimmora {

void ButtonVibrate::OnClick() {
  // An earlier listener of the same tap may have made the button inert.
  if (!button().IsInteractable()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibrate();
}

}  // namespace glimmora
