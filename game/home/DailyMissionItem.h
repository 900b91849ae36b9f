#pragma once
// One row of the daily missions popup: the mission's text, its progress, its reward (diamonds,
// or the day's piece on the hard row) and the claim button, which turns into a tick once the
// reward is taken.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/avatar/DataDailyMission.h"

namespace glimmora {

class Button;
class CanvasGroup;
class Node;
class TextLocalized;
class UiImage;
class UiText;

class DailyMissionItem : public Component {
 public:
  static constexpr float kReceivedAlpha = 0.5f;

  CanvasGroup* canvasGroup = nullptr;
  TextLocalized* decription = nullptr;
  UiText* progress = nullptr;  // its parent is the progress holder
  UiText* reward = nullptr;
  Button* buttonClaim = nullptr;
  Node* tickReceived = nullptr;
  Node* iconGem = nullptr;
  UiImage* iconItem = nullptr;  // its parent is the piece's holder

  bool isDropItem = false;  // this row pays the day's piece
  int rewardGem = 0;
  // Runs on a claim with the claim button's world position and the diamonds to grant (0 when
  // the row pays a piece).
  std::function<void(Vec3, int)> onclaim;
  // Shows and unlocks the day's piece; none when the row pays diamonds.
  std::function<void()> unlockAction;
  std::string localKey;

  // "count/required", as the rows and the all-missions goal show progress.
  static std::string ProgressText(const DataMissionItem& mission);

  // Shows `mission`; `piece` is the day's piece for the hard row, none for the others.
  void SetData(const DataMissionItem& mission, const DataItemUnlock* piece);

 protected:
  void OnCreate() override;

 private:
  void Claim();
  // Ticked and dimmed when received; the claim button when reached; the progress otherwise.
  void ShowState(bool unlocked, bool received);
};

}  // namespace glimmora
