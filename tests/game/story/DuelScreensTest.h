#pragma once
// The whole screen tree with a duel under way: the level being played is chapter 1 level 1
// unless a test picks another, the duel is started as the end of a dialogue starts it, and
// helpers walk it as a player does: close the topic card, submit, confirm, watch the scoring.
#include <string>

#include "engine/gfx/SoftwareRenderer.h"
#include "engine/text/FontManifest.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiText.h"
#include "game/avatar/CharacterPK.h"
#include "game/avatar/CharacterReward.h"
#include "game/avatar/DataGem.h"
#include "game/editor/YesNoPopUp.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/ChapterLevelPanel.h"
#include "game/story/ChapterPanel.h"
#include "game/story/CreateAvatarPKPanel.h"
#include "game/story/PointController.h"
#include "game/story/ResultPKPanel.h"
#include "game/story/RewardPanel.h"
#include "game/story/StoryLevelPanel.h"
#include "game/story/SubmitPKPanel.h"
#include "game/story/TopicPanel.h"
#include "tests/game/editor/EditorScreensTest.h"
#include "tests/testkit/ShootScreen.h"

namespace glimmora::testkit {

class DuelScreensTest : public EditorScreensTest {
 protected:
  DuelScreensTest() {
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
  }
  ~DuelScreensTest() override {
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
  }

  CreateAvatarPKPanel& Duel() { return *Ui().CreateAvatarPKPanel(); }
  TopicPanel& Topic() { return *Duel().topicPanel; }
  SubmitPKPanel& Confirmation() { return *Duel().submitPKPanel; }
  ResultPKPanel& Versus() { return *Ui().ResultPKPanel(); }
  RewardPanel& Result() { return *Ui().RewardPanel(); }
  PointController& Scoring() { return *Versus().pointController; }

  // The duel of the level being played, from the end of its dialogue: the slide has ended and
  // the topic card is open.
  void StartDuel() {
    Ui().StartCreateAvatarPK();
    Seconds(2.2);
  }
  // The duel's own grid, tabs and pieces (the free-creation helpers reach the other editor).
  static constexpr const char* kDuel = "CreateAvatarPKPanel/groupCreateAvatar/";
  ScrollItem& DuelGrid() { return *At(std::string(kDuel) + "UIHolder/scrollItem").GetComponent<ScrollItem>(); }
  void OpenDuelTab(TypeItem slot) {
    At(std::string(kDuel) + "UIHolder/scrollButtonType/content/ButtonTypeItem_" + std::string(TypeItemName(slot)))
        .GetComponent<Button>()
        ->Click();
    Seconds(1);
  }
  ButtonItem* DuelItem(int id) {
    for (ButtonItem* button : DuelGrid().ItemsInLayout) {
      if (button->idItem == id) return button;
    }
    ADD_FAILURE() << "no duel button for piece " << id;
    return nullptr;
  }
  void TapDuelItem(int id) {
    if (ButtonItem* button = DuelItem(id)) Tap(button->GetNode());
    Seconds(0.1);
  }
  void CloseTopic() {
    Tap(Topic().buttonOK->GetNode());
    Seconds(0.7);
  }
  void Submit() {
    Tap(Duel().buttonSubmitCreate->GetNode());
    Seconds(0.1);
  }
  // Confirms: the fade has ended on the versus screen.
  void Confirm() {
    Tap(Confirmation().buttonSubmit->GetNode());
    Seconds(1.6);
  }
  // From the versus screen's start to the result screen after the scoring show and its fade.
  void WatchScoring() { Seconds(10); }
  // A whole duel from its start to the result screen, dressed as `dress` says.
  template <class Dress>
  void PlayDuel(Dress&& dress) {
    StartDuel();
    CloseTopic();
    dress();
    Submit();
    Confirm();
    WatchScoring();
  }
  void PlayDuel() {
    PlayDuel([] {});
  }

  std::string TextOf(const UiText* text) { return text ? text->text : "<none>"; }
  int StarsOf(int chapter, int level) { return ChapterLevelManager::Instance()->LoadDataById(chapter, level).claimedStar; }
  int CurrentLevel(int chapter) {
    return ChapterLevelManager::Instance()->data.dataLevels[static_cast<std::size_t>(chapter - 1)].currentLevel;
  }
  int CountEvents(const std::string& name) {
    int n = 0;
    for (const AnalyticsEvent& event : analytics.Events()) n += event.name == name;
    return n;
  }
};

// The same with the game's fonts and a software renderer, to look at the screens.
class DuelScreenshots : public DuelScreensTest {
 protected:
  DuelScreenshots() { UiContext::Main().text = &text; }
  ~DuelScreenshots() override { UiContext::Main().text = nullptr; }

  void Shoot(const std::string& name) { ShootScreen(renderer, ui.drawList, "story_" + name); }

  TextEngine text{FontManifest::FromAssets(assets).value_or(FontManifest{})};
  SoftwareRenderer renderer{UiContext::Main().textures, 540, 960};
};

}  // namespace glimmora::testkit
