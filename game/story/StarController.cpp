/*
 * Plays the result as one timed routine: star effects in list order, then the winner or loser
 * banner with its sound, and after a last pause the caller's callback. ActiveCountStar is the way
 * in, and OnHide puts the banners and fireworks back to their hidden state.
 */
#include "game/story/StarController.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiParticles.h"
#include "game/core/StaticField.h"
#include "game/core/AudioManager.h"
#include "game/story/StarReward.h"

namespace glimmora {

void StarController::ActiveCountStar(int number, std::function<void()> callBack) {
  // A show still running is stopped first, so two shows never overlap and the replaced one no
  // longer reaches its callback.
  StopRoutine("CountStar");
  StartRoutine(CountStar(number, std::move(callBack)), "CountStar");
}

Routine StarController::CountStar(int number, std::function<void()> callBack) {
  co_await WaitSeconds{kFirstStarDelay};
  for (std::size_t i = 0; i < ListStarRewards.size(); ++i) {
    // For number 2, entries 0 and 1 play as won and entry 2 as missed. An empty entry still takes
    // its pause.
    if (ListStarRewards[i]) ListStarRewards[i]->PlayParticle(static_cast<int>(i) < number);
    co_await WaitSeconds{timeDelay};
  }
  AudioManager* audio = AudioManager::Instance();
  if (number <= 0) {
    if (audio) {
      audio->PlaySoundEffect(StaticField::so_DataSound().SFX_StarLose);
      audio->Vibrate();
    }
    if (LoserEffect) PopIn(*LoserEffect);
  } else {
    if (WinnerEffect) PopIn(*WinnerEffect);
    if (audio) {
      audio->PlaySoundEffect(StaticField::so_DataSound().SFX_Winner);
      audio->Vibrate();
    }
    if (firework) {
      firework->GetNode().SetActive(true);
      firework->Restart();
    }
  }
  // The banner needs 0.4 + 0.5 = 0.9 s to pop in, so this 1 s pause lets it finish.
  co_await WaitSeconds{kEndDelay};
  if (callBack) callBack();
}

void StarController::PopIn(Node& banner) {
  banner.SetActive(true);
  banner.localScale = {0, 0, 0};
  DoScale(banner, {1, 1, 1}, kBannerSeconds).SetDelay(kBannerDelay).SetEase(Ease::OutBack);
}

void StarController::OnHide() {
  for (Node* banner : {WinnerEffect, LoserEffect}) {
    if (!banner) continue;
    banner->SetActive(false);
    banner->localScale = {0, 0, 0};
  }
  if (firework) firework->GetNode().SetActive(false);
}

}  // namespace glimmora
