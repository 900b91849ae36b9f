#include "game/story/Story.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticHandle.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"
#include "game/story/TextController.h"

namespace glimmora {

void Story::OnCreate() {
  Localization& texts = Localization::Main();
  if (textTap) textTap->text = texts.Get("Tap to continue");
  if (textSkip) textSkip->text = texts.Get("Skip");
  if (tap) tap->SetActive(false);
  if (buttonSkip) buttonSkip->GetNode().SetActive(false);

  ListText = GetNode().FindComponentsInChildren<TextController>(true);
  const std::string prefix =
      "text" + std::to_string(ChapterPanel::levelChapter) + "." + std::to_string(StoryLevelPanel::levelStory) + "_";
  const auto count = static_cast<int>(ListText.size());
  for (int i = 0; i < count; ++i) {
    TextController& line = *ListText[static_cast<std::size_t>(i)];
    line.GetNode().SetActive(false);
    // With three lines, indexes 0 and 1 lead on to the next line and index 2 ends the scene.
    if (i + 1 < count) {
      line.doneTextChat = [this, i] {
        ShowLine(i + 1);
        curText = i + 1;
      };
    } else {
      line.doneTextChat = [this, i] {
        curText = i;
        DoneStory();
      };
    }
    // Ids count from 0 and keys from 1: the first line of chapter 1 level 3 gets id 0 and key
    // "text1.3_1".
    line.GetSpeech(i, prefix + std::to_string(i + 1));
  }
  if (buttonSkip) {
    buttonSkip->AddListener([this] {
      DoneStory();
      if (AnalyticHandle* analytics = AnalyticHandle::ins) {
        analytics->LogEvent("Voice_Story", "Voice_Story_Skip", StoryLevelManager::LevelStory());
      }
    });
  }

  // The saturating add keeps a full counter at its maximum instead of overflowing.
  const int replay = SaturatingAdd(StoryLevelManager::ReplayLevel(), 1);
  StoryLevelManager::ReplayLevel(replay);
  if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogLevelStartStory(StoryLevelManager::LevelStory(), replay);
  // Starts the opening if the scene is already on screen; the opened flag makes a further OnShow
  // harmless.
  if (Visible()) OnShow();
}

void Story::OnShow() {
  if (opened) return;
  opened = true;
  StartRoutine(Opening(), "opening");
}

Routine Story::Opening() {
  co_await WaitSeconds{kOpeningDelay};
  ShowLine(0);
  if (tap) tap->SetActive(true);
  if (buttonSkip) buttonSkip->GetNode().SetActive(true);
}

void Story::ShowLine(int index) {
  if (index >= 0 && index < static_cast<int>(ListText.size())) ListText[static_cast<std::size_t>(index)]->GetNode().SetActive(true);
}

void Story::OnPointerDown(const PointerEventData&) {
  if (doneStory || curText < 0 || curText >= static_cast<int>(ListText.size())) return;
  TextController& line = *ListText[static_cast<std::size_t>(curText)];
  if (line.Visible()) line.OnPress();
}

void Story::DoneStory() {
  if (doneStory) return;
  doneStory = true;
  // Skipping can end the scene in the middle of a line, so its voice and typing are stopped before
  // the duel starts.
  if (curText >= 0 && curText < static_cast<int>(ListText.size())) ListText[static_cast<std::size_t>(curText)]->Stop();
  if (tap) tap->SetActive(false);
  if (buttonSkip) buttonSkip->GetNode().SetActive(false);
  if (UIManager* ui = UIManager::Instance()) ui->StartCreateAvatarPK();
}

void Story::ForceDestroyCurStory() { GetNode().Destroy(); }

void Story::OnDestroy() {
  for (TextController* line : ListText) line->Stop();
  StoryLevelManager* stories = StoryLevelManager::Instance();
  // The manager may already hold another scene, so the pointer is cleared just when it still names
  // this one.
  if (stories && stories->iStory == this) stories->iStory = nullptr;
}

}  // namespace glimmora
