/*
 * Plays one of a star's two effects and hides both again with the star. The win sound and
 * vibration come before the effect check, so a won star without an effect is still heard.
 */
#include "game/story/StarReward.h"

#include "engine/core/Node.h"
#include "engine/ui/UiParticles.h"
#include "game/core/StaticField.h"
#include "game/core/AudioManager.h"

namespace glimmora {

void StarReward::PlayParticle(bool isStarWin) {
  UiParticles* effect = isStarWin ? starWin : starLose;
  if (isStarWin) {
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlaySoundEffect(StaticField::so_DataSound().SFX_StarWin);
      audio->Vibrate();
    }
  }
  if (!effect) return;
  effect->GetNode().SetActive(true);
  effect->Restart();
}

void StarReward::OnHide() {
  for (UiParticles* effect : {starWin, starLose}) {
    if (effect) effect->GetNode().SetActive(false);
  }
}

}  // namespace glimmora
