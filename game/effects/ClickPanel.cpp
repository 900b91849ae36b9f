#include "game/effects/ClickPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiParticles.h"
#include "game/core/AudioManager.h"

namespace glimmora {

void ClickPanel::OnFrame() {
  if (!eventSystem || !eventSystem->PrimaryPressedThisFrame()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioClick();
  if (parent) {
    // World space is screen pixels (each canvas scales its units to them), at depth 0.
    const Vec2 pointer = eventSystem->PrimaryPosition();
    parent->SetWorldPosition({pointer.x, pointer.y, 0});
  }
  if (clickEffect) {
    clickEffect->GetNode().localPosition = {};
    // From the start, and without the last burst's particles: they live in the parent's space
    // and would jump with it to the new touch.
    clickEffect->Restart();
  }
}

}  // namespace glimmora
