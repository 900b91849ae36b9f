#pragma once
// The daily missions popup: the day's three missions (easy, medium, hard) as rows, the
// all-missions goal with its own claim button, and the time left until local midnight. While it
// is open the game's time runs on (claimed diamonds fly into the gem box), the gem box stays
// above it, and when the date changes under it the popup closes and the day's missions are drawn
// anew.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class DailyMissionItem;
class Node;
class UiText;

class DailyMissionPanel : public Popup {
 public:
  static constexpr int kSecondsPerDay = 86400;

  Button* buttonX = nullptr;
  std::vector<DailyMissionItem*> DailyMissionItems;  // top to bottom
  UiText* countDown = nullptr;
  Button* buttonAll = nullptr;
  UiText* progressAll = nullptr;  // its parent is the goal's progress holder
  Node* iconTickAll = nullptr;
  UiText* rewardAll = nullptr;  // the goal's diamonds

  std::string missionDay;  // the date of the missions shown
  std::function<void()> onclaim;
  std::string curDay;
  int timeSpan = -1;  // the remaining seconds the countdown shows
  int totalTime = 0;  // seconds since local midnight
  int remainTime = 0;

  // The per-frame step while shown: at a new date (or the H key) the popup closes and the
  // missions are drawn anew; otherwise the countdown shows the time left, rewritten only when
  // its second changes.
  void CheckTime();

 protected:
  void OnCreate() override;
  void OnPopupShown() override;
  void OnFrame() override { CheckTime(); }
  void OnExitDone() override;

 private:
  void Bind();
  void ShowGoal();
  void ClaimMission(int index, Vec3 position, int amount);
  void ClaimAll();
  void ShowCountDown(int seconds);
};

}  // namespace glimmora
