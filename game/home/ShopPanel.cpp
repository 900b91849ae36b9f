/*
 * Runs the shop: a video for gems, and a list of outfit sets whose ownership is stored under one
 * key per set. Each set's tile gets two callbacks, one to record ownership and one to ask whether
 * it can still be taken. While the shop is open it announces itself as an overlay, and on closing
 * it restores the gem box that was current before.
 */
#include "game/home/ShopPanel.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/home/ItemShopReward.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {
namespace {

std::string OwnedKey(int id) { return ShopPanel::KEY_BASE_SAVE_OWNED + std::to_string(id); }

}  // namespace

// True while the set is not owned yet, despite the name; callers use it as "can still be taken".
bool ShopPanel::CheckOwned(int id) { return PrefsStore::Main().GetInt(OwnedKey(id)) == 0; }

void ShopPanel::OwnedItemShop(int id) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetInt(OwnedKey(id), 1);
  // Written out at once, so a game closed right after the reward still knows the set is owned.
  prefs.Flush();
}

void ShopPanel::OnCreate() {
  if (textGemAds) textGemAds->text = std::to_string(StaticField::GemRewardAds);
  if (buttonX) buttonX->AddListener([this] { OnExit(); });
  if (buttonWatchGem) {
    buttonWatchGem->AddListener([this] {
      AdsManager* ads = AdsManager::Instance();
      if (!ads) return;
      ads->ShowVideo(
          [this] {
            if (GameManager* game = GameManager::Instance()) {
              game->AnimGemClaim(buttonWatchGem->GetNode().WorldPosition(), StaticField::GemRewardAds);
            }
            if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("Ads_reward", "ads_place", "Ads_diamonds");
          },
          RewardFor::EarnDiamond);
    });
  }
  for (std::size_t i = 0; i < ListItemsShop.size(); ++i) {
    // The place in the list is the stored id, so reordering the sets would attach saved ownership
    // to the wrong ones.
    const int id = static_cast<int>(i);
    ListItemsShop[i]->onclick = [id] { OwnedItemShop(id); };
    ListItemsShop[i]->available = [id] { return CheckOwned(id); };
  }
}

void ShopPanel::OnPopupShown() {
  // Runs before the shop's gem counter is shown and takes the fly-ins.
  if (const GameManager* game = GameManager::Instance()) previousBoxGem = game->curBoxGem;
  // This method runs at every opening; the flag prevents a second subscription, which would run
  // CheckRating twice per event.
  if (!ratingSubscribed) {
    ratingSubscribed = true;
    RxManager::ActiveRating.Subscribe(*this, [this](bool) { CheckRating(); });
  }
  for (std::size_t i = 0; i < ListItemsShop.size(); ++i) ListItemsShop[i]->ActiveButton(CheckOwned(static_cast<int>(i)));
  StartRoutine(ScrollToTop());
  RxManager::ActiveOverlayUI.Publish(true);
}

Routine ShopPanel::ScrollToTop() {
  // One frame on, once the list has been laid out at its full height.
  co_await WaitNextFrame{};
  if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
}

void ShopPanel::OnExitDone() {
  // Gives the gem fly-ins back to the counter that had them before the shop opened.
  if (GameManager* game = GameManager::Instance()) game->curBoxGem = previousBoxGem;
  RxManager::ActiveOverlayUI.Publish(false);
}

void ShopPanel::CheckRating() {
  const GameManager* game = GameManager::Instance();
  // Stops unless rating is enabled, the shop has not asked yet and the player has not already
  // chosen to rate.
  if (!game || !game->RATING_GAME() || StaticField::RATING_SHOP() != 0 || game->ISRATING()) return;
  for (std::size_t i = 0; i < ListItemsShop.size(); ++i) {
    // One set still to be taken ends the check, so the popup is offered only when the whole list
    // is owned.
    if (CheckOwned(static_cast<int>(i))) return;
  }
  if (UIManager* ui = UIManager::Instance()) ui->ActiveRatePanel(true);
  StaticField::RATING_SHOP(1);
}

}  // namespace glimmora
