#pragma once
// The seven-day reward popup: seven day tiles, the claim button for today's free reward (greyed
// when there is none) and the close button. Each showing brings every tile up to the date. A
// claimed day unlocks its pieces and shows them in the showcase popup.
#include <vector>

#include "game/avatar/SO_DataItemReward.h"
#include "game/core/Popup.h"
#include "game/home/DataDailyReward.h"

namespace glimmora {

class Button;
class ItemDay;
struct Sprite;

class DailyReward : public Popup {
 public:
  static constexpr const char* kDataItemsDailyPath = "SO_DATA/DataItemReward/DataItemDaily";

  Button* buttonX = nullptr;
  std::vector<ItemDay*> ListItemDay;  // the tiles in day order
  SO_DataItemReward dataItemsDaily;   // one bundle per day, in day order
  Button* buttonClaim = nullptr;
  Button* buttonDisable = nullptr;    // shown instead of buttonClaim when nothing is free today
  DataDailyReward* data = nullptr;    // the manager's record

 protected:
  void OnCreate() override;
  void OnPopupShown() override;
  void OnExitDone() override;

 private:
  // Every tile's state from the date, and the claim button.
  void Refresh();
  void ShowClaimButton(bool claimable);
  // Shows day `index`'s picture in the showcase and unlocks its pieces.
  void GrantDay(int index, const Sprite* picture);
  // Claims today's tile as a tap on it would.
  void ClaimToday();
};

}  // namespace glimmora
