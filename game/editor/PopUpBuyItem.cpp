/*
 * Offers a piece for diamonds or a video and announces its opening and closing to the editor. Show
 * stores the price and the callbacks for this one piece, and the buttons then act on them. Paying,
 * going back and a completed video all end in OnExit.
 */
#include "game/editor/PopUpBuyItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/DataGem.h"
#include "game/core/RxManager.h"
#include "game/core/UIManager.h"

namespace glimmora {
namespace {

// Replaces the first "{0}", three characters long, so "Use {0}" with "50" becomes "Use 50". A text
// without the mark comes back unchanged.
std::string WithPrice(std::string text, const std::string& price) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, price);
  return text;
}

}  // namespace

void PopUpBuyItem::OnCreate() {
  if (buttonBuy) buttonBuy->AddListener([this] { OnBuy(); });
  if (buttonWatchAds) {
    buttonWatchAds->AddListener([this] {
      Log::Info("WatchAds");
      if (watchAdsAction) watchAdsAction();
    });
  }
  if (buttonExit) {
    buttonExit->AddListener([this] {
      // The callback runs before the exit starts, because OnHide clears it.
      if (onBack) onBack();
      OnExit();
    });
  }
}

void PopUpBuyItem::Show(const SO_DataItem& dataItem, std::function<void()> _buyAction,
                        std::function<void()> _onWatchAds, std::function<void()> _onBack) {
  // Subscribers react to this at once: EditorControls disables the submit button until false is
  // published.
  RxManager::ActivePopupBuyItem.Publish(true);
  GetNode().SetActive(true);
  costItem = dataItem.cost;
  // Each table holds these texts with "{0}" where the price goes.
  const std::string price = std::to_string(costItem);
  if (textCost) textCost->text = WithPrice(Localization::Main().Get("This item has costs {0} diamonds"), price);
  if (textButtonBuy) textButtonBuy->text = WithPrice(Localization::Main().Get("Use {0}"), price);
  buyAction = std::move(_buyAction);
  watchAdsAction = std::move(_onWatchAds);
  onBack = std::move(_onBack);
}

void PopUpBuyItem::OnBuy() {
  // A balance equal to the price is enough: 50 diamonds for a cost of 50 leave 0. With fewer, the
  // shop opens and this popup stays up with its callbacks, so the player can try again.
  if (DataGem::GEM() < costItem) {
    if (UIManager* ui = UIManager::Instance()) ui->ActiveShopPanel(true);
    return;
  }
  Log::Info("buy");
  {
    // The payment and the piece it pays for are stored in one commit: a kill between two
    // flushes would take the diamonds and leave the piece unbought, to be paid for again.
    PrefsStore::FlushGroup together(PrefsStore::Main());
    DataGem::GEM(DataGem::GEM() - costItem);
    if (buyAction) buyAction();
  }
  OnExit();
}

// Takes no diamonds and does not run buyAction, so unlocking the piece is left to the caller.
void PopUpBuyItem::CompleteWatchAds() {
  if (DailyMissionManager* missions = DailyMissionManager::Instance()) {
    missions->UpdateMission(DailyMissionManager::kPieceByVideo, 1);
  }
  OnExit();
}

void PopUpBuyItem::OnHide() {
  buyAction = nullptr;
  onBack = nullptr;
}

// Matches the true sent by Show; without it the submit button would stay disabled.
void PopUpBuyItem::OnExitDone() { RxManager::ActivePopupBuyItem.Publish(false); }

}  // namespace glimmora
