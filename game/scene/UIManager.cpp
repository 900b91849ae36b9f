/*
 * Finds the game's panels in the node tree below this one, shows and hides them, and runs the
 * changes from one screen to another. The panel accessors search through Find, which keeps the
 * result, and the plain show and hide methods pass it to Show, which copes with a missing panel. A
 * change of screen packs its hiding and showing into a callback and hands that to the transition
 * panel, so the swap runs when the transition calls it. Tutorial steps, notices and rewards are
 * forwarded to their panels behind the same null check.
 */
#include "game/core/UIManager.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/album/AlbumPanel.h"
#include "game/core/TransitionPanel.h"
#include "game/core/TypeName.h"
#include "game/editor/CreateAvatarPanel.h"
#include "game/home/DailyMissionPanel.h"
#include "game/home/DailyReward.h"
#include "game/home/HomePanel.h"
#include "game/home/InforPanel.h"
#include "game/home/NotiPanel.h"
#include "game/home/RatePanel.h"
#include "game/home/SettingPanel.h"
#include "game/home/ShopPanel.h"
#include "game/home/TutorialPanel.h"
#include "game/home/UnlockItemPanel.h"
#include "game/story/ChapterLevelPanel.h"
#include "game/story/ChapterPanel.h"
#include "game/story/CreateAvatarPKPanel.h"
#include "game/story/ResultPKPanel.h"
#include "game/story/RewardPanel.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {
namespace {

// The panel, or none with an error line naming what the screen tree lacks.
template <class T>
T* Require(T* panel) {
  if (!panel) Log::Error("UIManager: the screen tree has no " + TypeName<T>());
  return panel;
}

}  // namespace

// The member is passed by reference so that a hit is stored in it and later calls skip the tree
// search. A miss stores nothing, so the next call searches again. A found pointer is not refreshed
// here, so a panel has to outlive its use through this manager.
template <class T>
T* UIManager::Find(T*& held) {
  if (!held) held = GetNode().FindComponentInChildren<T>(true);
  return held;
}

// A missing panel costs one error line and nothing more, so the remaining steps of a screen change
// still run.
template <class T>
void UIManager::Show(T* panel, bool active) {
  if (Require(panel)) panel->GetNode().SetActive(active);
}

// In a member body the method name hides the type of the same name, hence the glimmora:: prefix in
// the template argument.
glimmora::Canvas* UIManager::Canvas() { return GetNode().GetComponent<glimmora::Canvas>(); }
RectTransform* UIManager::Rect() { return GetNode().GetComponent<RectTransform>(); }

glimmora::HomePanel* UIManager::HomePanel() { return Find(homePanel); }
glimmora::TransitionPanel* UIManager::TransitionPanel() { return Find(transitionPanel); }
glimmora::CreateAvatarPanel* UIManager::CreateAvatarPanel() { return Find(createAvatarPanel); }
glimmora::CreateAvatarPKPanel* UIManager::CreateAvatarPKPanel() { return Find(createAvatarPKPanel); }
glimmora::AlbumPanel* UIManager::AlbumPanel() { return Find(albumPanel); }
glimmora::ChapterPanel* UIManager::ChapterPanel() { return Find(chapterPanel); }
glimmora::ChapterLevelPanel* UIManager::ChapterLevelPanel() { return Find(chapterLevelPanel); }
glimmora::StoryLevelPanel* UIManager::StoryLevelPanel() { return Find(storyLevelPanel); }
glimmora::ResultPKPanel* UIManager::ResultPKPanel() { return Find(resultPKPanel); }
glimmora::RewardPanel* UIManager::RewardPanel() { return Find(rewardPanel); }
glimmora::DailyReward* UIManager::DailyReward() { return Find(dailyReward); }
glimmora::InforPanel* UIManager::InforPanel() { return Find(inforPanel); }
glimmora::ShopPanel* UIManager::ShopPanel() { return Find(shopPanel); }
glimmora::SettingPanel* UIManager::SettingPanel() { return Find(settingPanel); }
glimmora::DailyMissionPanel* UIManager::DailyMissionPanel() { return Find(dailyMissionPanel); }
glimmora::UnlockItemPanel* UIManager::UnlockItemPanel() { return Find(unlockItemPanel); }
glimmora::RatePanel* UIManager::RatePanel() { return Find(ratePanel); }
glimmora::TutorialPanel* UIManager::TutorialPanel() { return Find(tutorialPanel); }
glimmora::NotiPanel* UIManager::NotiPanel() { return Find(notiPanel); }

void UIManager::ActiveHomePanel(bool _active) { Show(HomePanel(), _active); }
void UIManager::ActiveCreateAvatarPanel(bool _active) { Show(CreateAvatarPanel(), _active); }
void UIManager::ActiveCreateAvatarPKPanel(bool _active) { Show(CreateAvatarPKPanel(), _active); }
void UIManager::ActiveChapterPanel(bool _active) { Show(ChapterPanel(), _active); }
void UIManager::ActiveChapterLevelPanel(bool _active) { Show(ChapterLevelPanel(), _active); }
void UIManager::ActiveAlbumPanel(bool _active) { Show(AlbumPanel(), _active); }
void UIManager::ActiveResultPKPanel(bool _active) { Show(ResultPKPanel(), _active); }
void UIManager::ActiveDailyReward(bool _active) { Show(DailyReward(), _active); }
void UIManager::ActiveInforPanel(bool _active) { Show(InforPanel(), _active); }
void UIManager::ActiveShopPanel(bool _active) { Show(ShopPanel(), _active); }
void UIManager::ActiveSettingPanel(bool _active) { Show(SettingPanel(), _active); }
void UIManager::ActiveDailyMissionPanel(bool _active) { Show(DailyMissionPanel(), _active); }
void UIManager::ActiveTutorialPanel(bool _active) { Show(TutorialPanel(), _active); }
// The argument is ignored here and in ActiveRatePanel: both calls show their panel. Code that
// hides the story level calls Show(StoryLevelPanel(), false) directly.
void UIManager::ActiveStoryLevelPanel(bool) { Show(StoryLevelPanel(), true); }
void UIManager::ActiveRatePanel(bool) { Show(RatePanel(), true); }

// Without a transition panel the callback is dropped after the error line, so the screen stays as
// it was.
void UIManager::ActiveTransitonPanel(std::function<void()> _callBack) {
  if (auto* transition = Require(TransitionPanel())) transition->ActiveTransition(std::move(_callBack));
}

void UIManager::ActiveTransitonPanelByFade(std::function<void()> _callBack) {
  if (auto* transition = Require(TransitionPanel())) transition->ActiveTransitionByFade(std::move(_callBack));
}

// No record is kept of which screen is open, so the callback names the panels to hide; a panel
// missing from the list keeps its state. The callback captures this, so the manager must still
// exist when the transition runs it.
void UIManager::BackToHomePanel() {
  ActiveTransitonPanel([this] {
    ActiveAlbumPanel(false);
    ActiveChapterPanel(false);
    ActiveHomePanel(true);
    ActiveCreateAvatarPanel(false);
    ActiveCreateAvatarPKPanel(false);
    Show(RewardPanel(), false);
  });
}

void UIManager::StartCreateAvatar(std::optional<DataItemAlbum> dataItemAlbum) {
  std::optional<Outfit> outfit;
  // An absent item and an item with no pieces both leave outfit empty, so StartGame sees a single
  // case for both. The item is this method's own parameter, taken by value, so its pieces can be
  // moved out.
  if (dataItemAlbum && !dataItemAlbum->dataItems.empty()) outfit = std::move(dataItemAlbum->dataItems);
  ActiveTransitonPanel([this, outfit = std::move(outfit)] {
    ActiveHomePanel(false);
    ActiveAlbumPanel(false);
    // The tutorial goes before the new screen starts: that screen may start a step of its own.
    ActiveTutorialPanel(false);
    if (auto* panel = Require(CreateAvatarPanel())) panel->StartGame(outfit);
  });
}

void UIManager::BackToChapterLevelPanel() {
  ActiveTransitonPanelByFade([this] {
    Show(StoryLevelPanel(), false);
    ActiveCreateAvatarPKPanel(false);
    ActiveResultPKPanel(false);
    Show(RewardPanel(), false);
    ActiveChapterLevelPanel(true);
  });
}

void UIManager::StartCreateAvatarPK() {
  ActiveTransitonPanel([this] {
    ActiveChapterLevelPanel(false);
    ActiveHomePanel(false);
    Show(StoryLevelPanel(), false);
    ActiveChapterPanel(false);
    ActiveTutorialPanel(false);  // before the duel starts its piece step
    if (auto* panel = Require(CreateAvatarPKPanel())) panel->StartGame();
  });
}

// The scores and the outfit are stored in the callback because it may run after this method has
// returned. The panel->Show inside is RewardPanel's own three-argument method, not the Show of
// this class.
void UIManager::ShowReward(float pointCharacter, float pointBot, OutfitRef dataItemCharacter) {
  ActiveTransitonPanelByFade([this, pointCharacter, pointBot, outfit = std::move(dataItemCharacter)] {
    ActiveResultPKPanel(false);
    if (auto* panel = Require(RewardPanel())) panel->Show(pointCharacter, pointBot, outfit);
  });
}

void UIManager::StartTutorialStep(int step, std::function<void()> callBack) {
  glimmora::TutorialPanel* tutorial = Require(TutorialPanel());
  if (!tutorial) return;
  using Start = void (glimmora::TutorialPanel::*)(std::function<void()>);
  // Entry order is the step number: step 1 uses index 0 and step 6 index 5. Raising the size
  // without adding an entry would leave a null member pointer at the end, which the range check
  // below would let through.
  static constexpr std::array<Start, 6> kSteps{
      &glimmora::TutorialPanel::StartStep1, &glimmora::TutorialPanel::StartStep2, &glimmora::TutorialPanel::StartStep3,
      &glimmora::TutorialPanel::StartStep4, &glimmora::TutorialPanel::StartStep5, &glimmora::TutorialPanel::StartStep6};
  // Checked before the subtraction, since step 0 would turn into a huge index once cast to size_t.
  // A step such as 0 or 7 logs a line and drops callBack without running it.
  if (step < 1 || step > static_cast<int>(kSteps.size())) {
    Log::Error("UIManager: there is no tutorial step " + std::to_string(step));
    return;
  }
  (tutorial->*kSteps[static_cast<std::size_t>(step - 1)])(std::move(callBack));
}

void UIManager::EndTutorialStep() {
  if (auto* tutorial = Require(TutorialPanel())) tutorial->EndStep();
}

// Gives a default Vec2 when the node has no RectTransform, so a caller that divides by the size
// must check it first.
Vec2 UIManager::GetSizeCanvas() { return Rect() ? Rect()->Size() : Vec2{}; }

void UIManager::SetNoti(const std::string& _text) {
  if (auto* noti = Require(NotiPanel())) noti->SetText(_text);
}

// TransitionPanel() is used without Require, so with no such panel the key does nothing and logs
// nothing. The nullptr becomes an empty callback: the transition starts with no screen change
// attached.
void UIManager::OnFrame() {
  if (!Keyboard::PressedThisFrame("H")) return;
  // A slide already under way keeps its pending action: the shortcut only starts a new one.
  if (auto* transition = TransitionPanel(); transition && !transition->Visible()) transition->ActiveTransition(nullptr);
}

}  // namespace glimmora
