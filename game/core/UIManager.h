#pragma once
// The navigator, on the root canvas: finds every panel of the screen tree, shows and hides
// them, and runs the moves between screens behind a transition so the swap happens while the
// screen is covered. Each panel property looks the panel up among the canvas's descendants
// (hidden ones included) the first time it is asked for, and keeps it from then on.
//
// Navigation does not check which panels are visible: every move applies all its hides and
// shows. A panel missing from the tree is reported on the log and skipped.
//
// Declared here so that every panel can navigate; implemented in game/scene/UIManager.cpp, the
// one place that knows every screen.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/DataItemAlbum.h"
#include "game/core/DataItemCharacter.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class AlbumPanel;
class Canvas;
class ChapterLevelPanel;
class ChapterPanel;
class CreateAvatarPKPanel;
class CreateAvatarPanel;
class DailyMissionPanel;
class DailyReward;
class HomePanel;
class InforPanel;
class NotiPanel;
class RatePanel;
class RectTransform;
class ResultPKPanel;
class RewardPanel;
class SettingPanel;
class ShopPanel;
class StoryLevelPanel;
class TransitionPanel;
class TutorialPanel;
class UnlockItemPanel;

class UIManager : public SingletonDontDestroy<UIManager> {
 public:
  // The root canvas and its rectangle, on the manager's own node.
  glimmora::Canvas* Canvas();
  RectTransform* Rect();

  glimmora::HomePanel* HomePanel();
  glimmora::TransitionPanel* TransitionPanel();
  glimmora::CreateAvatarPanel* CreateAvatarPanel();
  glimmora::CreateAvatarPKPanel* CreateAvatarPKPanel();
  glimmora::AlbumPanel* AlbumPanel();
  glimmora::ChapterPanel* ChapterPanel();
  glimmora::ChapterLevelPanel* ChapterLevelPanel();
  glimmora::StoryLevelPanel* StoryLevelPanel();
  glimmora::ResultPKPanel* ResultPKPanel();
  glimmora::RewardPanel* RewardPanel();
  glimmora::DailyReward* DailyReward();
  glimmora::InforPanel* InforPanel();
  glimmora::ShopPanel* ShopPanel();
  glimmora::SettingPanel* SettingPanel();
  glimmora::DailyMissionPanel* DailyMissionPanel();
  glimmora::UnlockItemPanel* UnlockItemPanel();
  glimmora::RatePanel* RatePanel();
  glimmora::TutorialPanel* TutorialPanel();
  glimmora::NotiPanel* NotiPanel();

  // Show the panel when `_active`, hide it otherwise; showing runs the panel's own show steps.
  void ActiveHomePanel(bool _active);
  void ActiveCreateAvatarPanel(bool _active);
  void ActiveCreateAvatarPKPanel(bool _active);
  void ActiveChapterPanel(bool _active);
  void ActiveChapterLevelPanel(bool _active);
  void ActiveAlbumPanel(bool _active);
  void ActiveResultPKPanel(bool _active);
  void ActiveDailyReward(bool _active);
  void ActiveInforPanel(bool _active);
  void ActiveShopPanel(bool _active);
  void ActiveSettingPanel(bool _active);
  void ActiveDailyMissionPanel(bool _active);
  void ActiveTutorialPanel(bool _active);
  // These two always show their panel: callers pass false and rely on it being shown.
  void ActiveStoryLevelPanel(bool _active);
  void ActiveRatePanel(bool _active);

  // Slide transition running `_callBack` (or none) while the screen is covered.
  void ActiveTransitonPanel(std::function<void()> _callBack);
  // Fade transition running `_callBack` (or none) while the screen is dark.
  void ActiveTransitonPanelByFade(std::function<void()> _callBack);

  // Slide back to the home screen, hiding every screen a play can end on.
  void BackToHomePanel();
  // Slide into free creation, from the outfit of `dataItemAlbum` when it has at least one
  // piece, otherwise from the default outfit.
  void StartCreateAvatar(std::optional<DataItemAlbum> dataItemAlbum = std::nullopt);
  // Fade back to the level map of the chapter being played, hiding the dialogue and the duel
  // screens (a level whose scene or asset is missing goes back here).
  void BackToChapterLevelPanel();
  // Slide into the duel of the level being played, after its dialogue.
  void StartCreateAvatarPK();
  // Fade from the versus screen to the level reward of the duel outfit (the list itself).
  void ShowReward(float pointCharacter, float pointBot, OutfitRef dataItemCharacter);

  // Tutorial step `step` (1 to 6) of TutorialPanel, and its end, for the screens built below the
  // tutorial (the editor's), which cannot name the panel.
  void StartTutorialStep(int step, std::function<void()> callBack);
  void EndTutorialStep();

  // Width and height of the root canvas in canvas units.
  Vec2 GetSizeCanvas();
  // Shows `_text` in the self-closing notice.
  void SetNoti(const std::string& _text);

 protected:
  // A press of H on a hardware keyboard plays a slide transition without an action.
  void OnFrame() override;

 private:
  template <class T>
  T* Find(T*& held);
  template <class T>
  void Show(T* panel, bool active);

  glimmora::HomePanel* homePanel = nullptr;
  glimmora::TransitionPanel* transitionPanel = nullptr;
  glimmora::CreateAvatarPanel* createAvatarPanel = nullptr;
  glimmora::CreateAvatarPKPanel* createAvatarPKPanel = nullptr;
  glimmora::AlbumPanel* albumPanel = nullptr;
  glimmora::ChapterPanel* chapterPanel = nullptr;
  glimmora::ChapterLevelPanel* chapterLevelPanel = nullptr;
  glimmora::StoryLevelPanel* storyLevelPanel = nullptr;
  glimmora::ResultPKPanel* resultPKPanel = nullptr;
  glimmora::RewardPanel* rewardPanel = nullptr;
  glimmora::DailyReward* dailyReward = nullptr;
  glimmora::InforPanel* inforPanel = nullptr;
  glimmora::ShopPanel* shopPanel = nullptr;
  glimmora::SettingPanel* settingPanel = nullptr;
  glimmora::DailyMissionPanel* dailyMissionPanel = nullptr;
  glimmora::UnlockItemPanel* unlockItemPanel = nullptr;
  glimmora::RatePanel* ratePanel = nullptr;
  glimmora::TutorialPanel* tutorialPanel = nullptr;
  glimmora::NotiPanel* notiPanel = nullptr;
};

}  // namespace glimmora
