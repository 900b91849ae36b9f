/*
 * Keeps track of the selected slot tab and drives the palette and the grid from it. Showing the
 * strip opens the first tab through the same handler a tap uses, so SetFunc must have run by then.
 */
#include "game/editor/ScrollTypeItem.h"

#include "game/core/RxManager.h"
#include "game/editor/ButtonTypeItem.h"
#include "game/editor/IScrollButtonColor.h"
#include "game/editor/IScrollItem.h"

namespace glimmora {

void ScrollTypeItem::OnCreate() {
  SetFunc();
  RxManager::ActivePopupBuyItem.Subscribe(*this, [this](bool open) {
    if (blackScrollItem) blackScrollItem->SetActive(open);
  });
}

void ScrollTypeItem::SetFunc() {
  for (ButtonTypeItem* tab : buttonTypeItems) {
    tab->onclick = [this, tab] { OpenTab(*tab); };
  }
}

void ScrollTypeItem::Initializing() {
  oldButton = nullptr;
  if (blackScrollItem) blackScrollItem->SetActive(false);
  if (ScrollView* scroll = scrollRect()) scroll->SetNormalizedPosition({0, scroll->NormalizedPosition().y});
  if (!buttonTypeItems.empty() && buttonTypeItems.front()->onclick) buttonTypeItems.front()->onclick();
}

void ScrollTypeItem::OpenTab(ButtonTypeItem& tab) {
  if (oldButton) oldButton->ActiveClicking(false);
  tab.ActiveClicking(true);
  oldButton = &tab;
  // The palette goes first: SpawnItem reports the worn piece to it through SetNewIdItem, which
  // needs the new colour set already in place.
  if (iScrollButtonColor) iScrollButtonColor->ShowButtonColor(tab.dataColor);
  if (iScrollItem) iScrollItem->SpawnItem(tab.typeButton, tab.dataColor, tab.isHaveNoneItem, tab.sizeSpriteItem, iScrollButtonColor);
}

}  // namespace glimmora
