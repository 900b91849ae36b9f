#pragma once
// The diamond shop popup: free diamonds for a video, as often as the player likes, and a list of
// full outfit sets, each taken once for a video. A set's position in the list is its shop id,
// under which its ownership is stored. Once every set is owned the shop asks for a rating, once.
#include <vector>

#include "engine/core/NodeId.h"
#include "engine/core/Routine.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class ItemShopReward;
class ScrollView;
class UiText;

class ShopPanel : public Popup {
 public:
  static constexpr const char* KEY_BASE_SAVE_OWNED = "KEY_BASE_SAVE_OWNED_";

  Button* buttonX = nullptr;
  Button* buttonWatchGem = nullptr;
  ScrollView* scrollRect = nullptr;
  std::vector<ItemShopReward*> ListItemsShop;  // in shop order
  UiText* textGemAds = nullptr;                // the diamonds per video

  // True while the set at `id` is still available (its key is 0 or absent).
  static bool CheckOwned(int id);
  // Stores the set at `id` as owned, flushed.
  static void OwnedItemShop(int id);

 protected:
  void OnCreate() override;
  void OnPopupShown() override;
  void OnExitDone() override;

 private:
  // After a showcase closes: asks for a rating once every set is owned (and the player has not
  // rated, the rating switch is on, the shop has not asked before).
  void CheckRating();
  Routine ScrollToTop();

  bool ratingSubscribed = false;  // the shop listens for rating chances from its first showing
  // The gem counter fly-ins went to before the shop's own took over; given back on closing.
  NodeId previousBoxGem;
};

}  // namespace glimmora
