/*
 * Fills the versus screen and hands over to the scoring. ShowResult loads the level first, sets
 * names, topic and both outfits, then starts the emblem's tween, whose completion restarts the
 * effects and calls PointController::SetData. OnHide kills that tween and resets the emblem to
 * scale 0, ready for the next pop.
 */
#include "game/story/ResultPKPanel.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/avatar/CharacterPK.h"
#include "game/core/AudioManager.h"
#include "game/home/DataUser.h"
#include "game/story/StoryLevelManager.h"
#include "game/home/TextLocalized.h"
#include "game/story/PointController.h"
#include "game/story/TopicPanel.h"

namespace glimmora {

void ResultPKPanel::ShowResult(OutfitRef dataItemCharacter) {
  std::optional<SO_DataLevel> level = StoryLevelManager::LoadLevelAsset();
  if (!level) return;  // the player is back on the level map
  GetNode().SetActive(true);
  if (nameBot) nameBot->text = level->nameBot;
  if (namePlayer) namePlayer->text = DataUser::NAME_PLAYER();
  if (textTopic) {
    textTopic->SetTextLocalize(TopicPanel::TopicKey());
    textTopic->Localize();
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicGamePlay(false);
  if (character) character->ShowPK(dataItemCharacter);
  // The rival's outfit is moved out of the level, which is a local copy; pointBot and the topic
  // are still read from it below.
  if (bot) bot->ShowPK(std::make_shared<Outfit>(std::move(level->dataItemBot)));
  if (!vs) return;
  // A second ShowResult during the pop would otherwise leave two tweens, each starting the
  // scoring.
  vsTween.Kill();
  // Delay and pop take 0.5 s each, so the scoring starts about 1 s after the screen opens.
  vsTween = DoScale(*vs, {1, 1, 1}, kEmblemSeconds)
      .SetDelay(kEmblemDelay)
      .SetEase(Ease::OutBack)
      .OnComplete([this, outfit = std::move(dataItemCharacter), pointBot = level->pointBot,
                   topic = std::move(level->TypePointTopic)]() mutable {
        // The lambda is mutable because it moves its outfit and topic on into SetData, so it is
        // good for one run.
        for (UiParticles* effect : {effect1, effect2}) {
          if (effect) effect->Restart();
        }
        if (pointController) pointController->SetData(std::move(outfit), pointBot, std::move(topic));
      });
}

void ResultPKPanel::OnHide() {
  vsTween.Kill();  // a pop still under way must not start the scoring
  if (vs) vs->localScale = {0, 0, 0};
  for (UiParticles* effect : {effect1, effect2}) {
    if (effect) effect->Stop();
  }
}

}  // namespace glimmora
