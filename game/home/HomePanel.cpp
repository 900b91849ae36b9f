/*
 * Runs the home screen: taps that open other panels, the profile, the notice dots and the tutorial
 * steps that start here. OnCreate wires buttons and events, while OnShow puts the resting state
 * back each time, then starts a tutorial step and may offer the rating. The tutorial works through
 * two stored closures: StartNameStep and StartButtonStep set endEditNameTurtorial and
 * clickTutorial, and the name field's and buttons' handlers pass them to RunOnce. Popups report
 * back through RxManager, whose events refresh the profile and dots.
 */
#include "game/home/HomePanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/album/AlbumManager.h"
#include "game/avatar/CharacterHome.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/DataGem.h"
#include "game/core/AudioManager.h"
#include "game/core/DataItemAlbum.h"
#include "game/core/GameManager.h"
#include "game/core/RunOnce.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/effects/TutorialHighlight.h"
#include "game/effects/WingFlap.h"
#include "game/home/DailyRewardManager.h"
#include "game/home/DataUser.h"
#include "game/home/TutorialPanel.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {
namespace {

void LogClick(const char* button) {
  if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("UI_click", "button", button);
}

// Wires `button` (when present) to log its click under `name` and run `action`.
void OnTap(Button* button, const char* name, std::function<void()> action) {
  if (!button) return;
  button->AddListener([name, action = std::move(action)] {
    if (name) LogClick(name);
    action();
  });
}

}  // namespace

const Sprite* HomePanel::AVATAR_DEFAULT() {
  // Looked up on first use and then kept; a null result is not remembered, so the next call tries
  // again.
  if (!_avatarDefault) _avatarDefault = UiContext::Main().GetSprite(kAvatarDefaultPath);
  return _avatarDefault;
}

void HomePanel::OnCreate() {
  SetData();
  WireButtons();
  UpdateInfor();
  // During an overlay both canvases sort by their own order of 10000, which lifts them above
  // lower-sorted canvases. The profile button and name field are made inert meanwhile, as they
  // could otherwise be used over the open popup.
  RxManager::ActiveOverlayUI.Subscribe(*this, [this](bool overlay) {
    if (canvasInfor) {
      canvasInfor->overrideSorting = overlay;
      canvasInfor->sortingOrder = 10000;
    }
    if (canvasGem) {
      canvasGem->overrideSorting = overlay;
      canvasGem->sortingOrder = 10000;
    }
    if (buttonInfor) buttonInfor->interactable = !overlay;
    if (namePlayer) namePlayer->interactable = !overlay;
  });
  RxManager::UpdateHomeUI.Subscribe(*this, [this](bool) {
    UpdateInfor();
    UpdateNoti();
  });
  if (namePlayer) {
    namePlayer->onEndEdit.Subscribe(*this, [this](const std::string& name) {
      // Each finished edit is stored, inside the tutorial or not; the closure below is set only by
      // the tutorial's name step.
      DataUser::NAME_PLAYER(name);
      RunOnce(endEditNameTurtorial);
    });
  }
}

void HomePanel::WireButtons() {
  UIManager* ui = UIManager::Instance();
  // The actions below keep this pointer, so without a UIManager no button is wired at all.
  if (!ui) return;
  OnTap(buttonCreateAvatar, "button_create", [this, ui] {
    // Four times the resting 0.25, so a flap takes half a second instead of two. OnShow sets it
    // back.
    if (wingsCreate) wingsCreate->speed = 1;
    ui->StartCreateAvatar();
    RunClickTutorial();
  });
  OnTap(buttonStory, "button_story", [this, ui] {
    if (wingsStory) wingsStory->speed = 1;
    // The panels swap, and the tutorial step ends, inside the callback given to the transition,
    // not at the tap itself.
    ui->ActiveTransitonPanel([this, ui] {
      ui->ActiveHomePanel(false);
      ui->ActiveChapterPanel(true);
      RunClickTutorial();
    });
  });
  OnTap(buttonBoxCharacter, "button_create", [this, ui] {
    DataItemAlbum home;
    // Read at the tap, not at wiring, so creation starts from what the home character has at that
    // moment.
    if (characterHome) home.dataItems = *characterHome->dataItemCharacters;
    ui->StartCreateAvatar(home);
  });
  OnTap(buttonAlbum, "button_album", [ui] {
    ui->ActiveHomePanel(false);
    ui->ActiveAlbumPanel(true);
  });
  OnTap(buttonDailyReward, "button_7days", [this, ui] {
    ui->ActiveDailyReward(true);
    // Opening the popup puts the dot out. Its closing publishes UpdateHomeUI, and UpdateNoti
    // lights the dot again if today's reward is still unclaimed.
    if (notiDailyReward) notiDailyReward->SetActive(false);
  });
  OnTap(buttonInfor, "button_avt", [ui] { ui->ActiveInforPanel(true); });
  OnTap(buttonShop, "button_shop", [ui] { ui->ActiveShopPanel(true); });
  OnTap(buttonDailyMission, "button_mission", [this, ui] {
    ui->ActiveDailyMissionPanel(true);
    if (notiDailyMission) notiDailyMission->SetActive(false);
  });
  // The null name means this tap is not logged.
  OnTap(buttonSetting, nullptr, [ui] { ui->ActiveSettingPanel(true); });
}

void HomePanel::RunClickTutorial() { RunOnce(clickTutorial); }

void HomePanel::UpdateInfor() {
  if (namePlayer) namePlayer->SetText(DataUser::NAME_PLAYER());
  if (!avatar) return;
  const int index = DataUser::INDEX_AVATAR();
  if (index == -1) {
    avatar->sprite = AVATAR_DEFAULT();
  } else if (AlbumManager* album = AlbumManager::Instance()) {
    album->LoadImage(*avatar, index);
  }
}

void HomePanel::UpdateNoti() {
  DailyMissionManager* missions = DailyMissionManager::Instance();
  if (notiDailyMission) notiDailyMission->SetActive(missions && missions->CheckCompleteDailyMission());
  if (const DailyRewardManager* daily = DailyRewardManager::Instance(); notiDailyReward && daily) {
    notiDailyReward->SetActive(daily->CheckNotiDailyReward());
  }
}

void HomePanel::SetData() {
  if (textStar) textStar->text = std::to_string(DataGem::STAR());
}

void HomePanel::OnShow() {
  if (GameManager* game = GameManager::Instance()) {
    game->isStoryMode = false;
    game->isCreateMode = false;
  }
  if (wingsCreate) wingsCreate->speed = 0.25f;
  if (wingsStory) wingsStory->speed = 0.25f;
  UpdateNoti();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicMain();
  StartTutorial();
  OfferRating();
}

// Starts at most one step per showing, the first unfinished of 1 (name), 2 (create) and 4 (story).
// With 1 and 2 complete and 4 not, the story button is highlighted.
void HomePanel::StartTutorial() {
  const GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  TutorialPanel* tutorial = ui ? ui->TutorialPanel() : nullptr;
  if (!game || !tutorial) return;
  if (!game->CheckCompleteTutorial(1)) {
    StartNameStep(*tutorial);
  } else if (!game->CheckCompleteTutorial(2)) {
    StartButtonStep(*tutorial, &TutorialPanel::StartStep2, buttonCreateAvatar);
  } else if (!game->CheckCompleteTutorial(4)) {
    StartButtonStep(*tutorial, &TutorialPanel::StartStep4, buttonStory);
  }
}

// The closures hold the tutorial panel by reference, so it must outlive the step.
void HomePanel::StartNameStep(TutorialPanel& tutorial) {
  if (!namePlayer) return;
  tutorial.StartStep1([this, &tutorial] {
    TutorialHighlight::Lift(namePlayer->GetNode());
    namePlayer->Activate();
    // The edit ends on Return or on a press anywhere else: then the create step follows.
    endEditNameTurtorial = [this, &tutorial] {
      TutorialHighlight::Drop(namePlayer->GetNode());
      StartButtonStep(tutorial, &TutorialPanel::StartStep2, buttonCreateAvatar);
    };
  });
}

// The member pointer lets one routine serve steps 2 and 4. The button is lifted when the panel
// runs the callback, and clickTutorial, run from the button's tap action, drops it and ends the
// step.
void HomePanel::StartButtonStep(TutorialPanel& tutorial, void (TutorialPanel::*start)(std::function<void()>), Button* button) {
  if (!button) return;
  (tutorial.*start)([this, &tutorial, button] {
    TutorialHighlight::Lift(button->GetNode());
    clickTutorial = [&tutorial, button] {
      TutorialHighlight::Drop(button->GetNode());
      tutorial.EndStep();
    };
  });
}

void HomePanel::OfferRating() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  Log::Info(std::string("RATING_GAME ") + (game->RATING_GAME() ? "True" : "False"));
  // The count must be above 2, so the offer comes at 3 at the earliest.
  if (game->RATING_GAME() && StaticField::RATING_LEVEL() == 0 && !game->ISRATING() &&
      StaticField::LEVEl_DONE_AVATAR() > 2) {
    if (UIManager* ui = UIManager::Instance()) ui->ActiveRatePanel(true);
    // Marks the offer as made, so the test for 0 above keeps later showings from repeating it.
    StaticField::RATING_LEVEL(1);
  }
}

}  // namespace glimmora
