/*
 * Shows the day's mission record and pays out claims from it. Bind fills the rows and ties each
 * row's onclaim to its index in DataMissions. ClaimMission and ClaimAll start the gem animation,
 * then mark the manager's record received and save it. CheckTime compares dates on each frame
 * before it updates the countdown. The popup publishes ActiveOverlayUI on showing and again once
 * its exit is done, and HomePanel reacts to both.
 */
#include "game/home/DailyMissionPanel.h"

#include <cstdio>

#include "engine/core/Node.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/home/DailyMissionItem.h"
#include "game/home/DailyRewardManager.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {

void DailyMissionPanel::OnCreate() {
  if (buttonX) buttonX->AddListener([this] { OnExit(); });
  // The button calls through the member, so whatever onclaim holds at the moment of the tap is
  // what runs.
  onclaim = [this] { ClaimAll(); };
  if (buttonAll) buttonAll->AddListener([this] { onclaim(); });
}

void DailyMissionPanel::OnPopupShown() {
  // Missions drawn on an earlier date are over: today's are drawn before anything is shown.
  if (DailyMissionManager* missions = DailyMissionManager::Instance()) missions->CheckNewDay();
  Bind();
  RxManager::ActiveOverlayUI.Publish(true);
}

void DailyMissionPanel::Bind() {
  DailyMissionManager* missions = DailyMissionManager::Instance();
  if (!missions) return;
  const DataDailyMission& record = missions->dataDailyMission;
  // Taken from the record, not the clock, so CheckTime compares today with the day these missions
  // belong to.
  missionDay = record.dayMission;
  for (std::size_t i = 0; i < DailyMissionItems.size(); ++i) {
    DailyMissionItem& row = *DailyMissionItems[i];
    // A pool that was empty at the draw leaves its row out.
    row.GetNode().SetActive(i < record.DataMissions.size());
    if (i >= record.DataMissions.size()) continue;
    const bool last = i + 1 == DailyMissionItems.size();
    row.SetData(record.DataMissions[i], last ? &record.DataItemUnlock : nullptr);
    row.onclaim = [this, i](Vec3 position, int amount) { ClaimMission(static_cast<int>(i), position, amount); };
  }
  ShowGoal();
  timeSpan = -1;  // the countdown is written on the next frame
}

// Exactly one of tick, claim button and progress shows. Bind has already checked the manager, so
// it is used here unchecked.
void DailyMissionPanel::ShowGoal() {
  const DataMissionItem& goal = DailyMissionManager::Instance()->dataDailyMission.DataDayMission;
  if (buttonAll) buttonAll->GetNode().SetActive(goal.unlocked && !goal.received);
  if (iconTickAll) iconTickAll->SetActive(goal.received);
  if (progressAll) {
    progressAll->GetNode().Parent()->SetActive(!goal.unlocked && !goal.received);
    progressAll->text = DailyMissionItem::ProgressText(goal);
  }
  if (rewardAll) rewardAll->text = std::to_string(goal.rewardGem);
}

void DailyMissionPanel::ClaimMission(int index, Vec3 position, int amount) {
  DailyMissionManager* missions = DailyMissionManager::Instance();
  if (!missions) return;
  // A piece row reports 0: no gems fly, and the row's own unlockAction hands out the piece.
  if (amount != 0) {
    if (GameManager* game = GameManager::Instance()) game->AnimGemClaim(position, amount);
  }
  missions->dataDailyMission.DataMissions[static_cast<std::size_t>(index)].received = true;
  missions->SaveData();
}

void DailyMissionPanel::ClaimAll() {
  DailyMissionManager* missions = DailyMissionManager::Instance();
  if (!missions || !buttonAll) return;
  DataMissionItem& goal = missions->dataDailyMission.DataDayMission;
  if (iconTickAll) iconTickAll->SetActive(true);
  buttonAll->GetNode().SetActive(false);
  if (progressAll) progressAll->GetNode().Parent()->SetActive(false);
  GameManager* game = GameManager::Instance();
  if (game && goal.rewardGem > 0) game->AnimGemClaim(buttonAll->GetNode().WorldPosition(), goal.rewardGem);
  goal.received = true;
  missions->SaveData();
  // Raised before the event is logged, so the logged count includes this completion.
  missions->MISSION_COMPLETE_IN_DAY(SaturatingAdd(missions->MISSION_COMPLETE_IN_DAY(), 1));
  const DailyRewardManager* daily = DailyRewardManager::Instance();
  if (AnalyticHandle* analytics = AnalyticHandle::ins) {
    analytics->LogDaiLyMission(missions->MISSION_COMPLETE_IN_DAY(), daily ? daily->GetDayCurrent() : 0);
  }
}

void DailyMissionPanel::CheckTime() {
  const LocalTime now = WallClock::Now();
  curDay = DailyMissionManager::DayText(now);
  if (curDay != missionDay || Keyboard::PressedThisFrame("H")) {
    OnExit();
    if (DailyMissionManager* missions = DailyMissionManager::Instance()) missions->LoadData(true);
    missionDay = curDay;  // once: the popup goes on drawing frames while it closes
    return;
  }
  totalTime = now.hour * 3600 + now.minute * 60 + now.second;
  // Runs from 86400 at midnight down to 1, so the -1 that Bind leaves in timeSpan always forces a
  // first write.
  remainTime = kSecondsPerDay - totalTime;
  if (remainTime != timeSpan) ShowCountDown(remainTime);
}

void DailyMissionPanel::ShowCountDown(int seconds) {
  timeSpan = seconds;
  if (!countDown) return;
  char text[16];
  // 3725 seconds, for example, reads 01:02:05.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  countDown->text = text;
}

void DailyMissionPanel::OnExitDone() {
  RxManager::ActiveOverlayUI.Publish(false);
  // HomePanel hid its mission dot when it opened this popup; this event makes it work the dot out
  // again.
  RxManager::UpdateHomeUI.Publish(true);
}

}  // namespace glimmora
