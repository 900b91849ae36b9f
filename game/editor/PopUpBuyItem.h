#pragma once
// The buy popup of the editor: the price of a piece still to be paid for, and three ways out —
// pay with diamonds, watch a rewarded video instead, or go back to the previous piece. While it
// is open, RxManager::ActivePopupBuyItem last carried true; false follows its closing animation.
#include <functional>

#include "game/avatar/SO_DataItem.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class UiText;

class PopUpBuyItem : public Popup {
 public:
  Button* buttonWatchAds = nullptr;
  Button* buttonBuy = nullptr;
  Button* buttonExit = nullptr;
  UiText* textCost = nullptr;
  UiText* textButtonBuy = nullptr;
  int costItem = 0;
  std::function<void()> buyAction;
  std::function<void()> watchAdsAction;
  std::function<void()> onBack;

  void Show(const SO_DataItem& dataItem, std::function<void()> _buyAction, std::function<void()> _onWatchAds,
            std::function<void()> _onBack);
  // The video has paid out: counts the daily mission and closes.
  void CompleteWatchAds();

 protected:
  void OnCreate() override;
  void OnHide() override;
  void OnExitDone() override;

 private:
  void OnBuy();
};

}  // namespace glimmora
