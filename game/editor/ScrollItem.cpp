#include "game/editor/ScrollItem.h"

#include <cmath>
#include <string>

#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataClockManager.h"
#include "game/avatar/DataItemBuy.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/ICharacter.h"
#include "game/avatar/ItemRecommendController.h"
#include "game/avatar/SaveClickController.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/GameManager.h"
#include "game/core/SmartPool.h"
#include "game/editor/ButtonItem.h"
#include "game/editor/ButtonNone.h"
#include "game/editor/IScrollButtonColor.h"
#include "game/editor/PopUpBuyItem.h"
#include "game/services/AdsManager.h"
#include "game/services/IAnalytics.h"

namespace glimmora {

void ScrollItem::OnCreate() {
  ResizeSpacingItem();
  // The catalog fills the item-button pool; the one no-piece button a grid uses waits there too,
  // so opening a tab never creates a button.
  SmartPool* pool = SmartPool::Instance();
  if (pool && buttonNone) pool->Despawn(pool->Spawn(*buttonNone, GetNode().WorldPosition(), {}));
}

void ScrollItem::ResizeSpacingItem() {
  if (!gridLayoutItem) return;
  const RectTransform* area = GetNode().GetComponent<RectTransform>();
  if (!area) return;
  const float W = area->Size().x;
  const float cell = gridLayoutItem->cellSize.x;
  const float s = gridLayoutItem->spacing.x;
  const float L = gridLayoutItem->padding.left;
  const float R = gridLayoutItem->padding.right;
  const int n = static_cast<int>((s + W - R - L) / (cell + s));
  if (n > 1) gridLayoutItem->spacing.x = (W - L - R - cell * static_cast<float>(n)) / static_cast<float>(n - 1);
}

void ScrollItem::DespawnItem() {
  SmartPool* pool = SmartPool::Instance();
  if (_itemNone && pool) pool->Despawn(_itemNone->GetNode());
  _itemNone = nullptr;
  for (ButtonItem* button : ItemsInLayout) {
    if (pool) pool->Despawn(button->GetNode());
  }
  ItemsInLayout.clear();
  oldButton = nullptr;
}

void ScrollItem::SpawnItem(TypeItem _typeItem, const SO_DataColor* _dataColor, bool _isHaveNoneItem,
                           int sizeSpriteItem, IScrollButtonColor* holderButtonColor) {
  if (ScrollView* scroll = scrollRect()) scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, 1});
  StopRoutine(kRevealRoutine);
  DespawnItem();
  typeItem = _typeItem;
  dataColor = _dataColor;
  palette = holderButtonColor;

  SmartPool* pool = SmartPool::Instance();
  const DataItemManager* catalog = DataItemManager::Instance();
  SaveClickController* remembered = SaveClickController::Instance();
  if (!pool || !catalog || !remembered || !buttonItem || !gridLayoutItem) return;
  Node& content = gridLayoutItem->GetNode();
  const auto& icons = catalog->GetListSpritesByType(typeItem);
  const int chosen = remembered->GetIdButtonClick(typeItem);
  const GameManager* game = GameManager::Instance();
  const bool storyMode = game && game->isStoryMode;
  const ItemRecommendController* recommend = ItemRecommendController::Instance();
  UnlockItemManager* unlocks = UnlockItemManager::Instance();
  DataItemBuy* bought = DataItemBuy::Instance();
  DataClockManager* clocks = DataClockManager::Instance();
  const Vec3 spawnAt = content.WorldPosition();

  states.clear();
  states.reserve(icons.size());
  // A button from the pool, hidden until the reveal, in the grid at scale 1.
  auto takeButton = [&](const Prefab& prefab) -> Node& {
    Node& node = pool->Spawn(prefab, spawnAt, {});
    node.SetActive(false);
    node.SetParent(content);
    node.localScale = {1, 1, 1};
    return node;
  };
  int nRecommended = 0, nNew = 0;
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    ButtonItem& button = *takeButton(*buttonItem).GetComponent<ButtonItem>();
    if (i == chosen) {
      Highlight(button);
      if (palette) palette->SetNewIdItem(typeItem, i, iCharacter, false);
    }
    const SO_DataItem* dataItem = catalog->GetDataItem(typeItem, i);
    const bool needsBuying = dataItem && dataItem->typeReceive == TypeReceive::Buy && bought &&
                             !bought->CheckItemIsBought(typeItem, i);
    std::shared_ptr<DataItemClock> clock = clocks ? clocks->GetDataItemClock(typeItem, i) : nullptr;
    const bool isShowGem = needsBuying && !clock && i != chosen;
    states.push_back({&button, dataItem, isShowGem});
    ItemState& state = states.back();
    if (button.textPrice) button.textPrice->text = state.dataItem ? std::to_string(state.dataItem->cost) : "";
    button.SetDataItem(typeItem, icons[static_cast<std::size_t>(i)], i, isShowGem, sizeSpriteItem, std::move(clock),
                       [this, &state] { OnItemTap(state); });

    if (storyMode && recommend && recommend->CheckItemIsRecommend(typeItem, i)) {
      ItemsInLayout.insert(ItemsInLayout.begin() + nRecommended, &button);
      ++nRecommended;
    } else if (unlocks && unlocks->CheckItemNew(typeItem, i)) {
      ItemsInLayout.insert(ItemsInLayout.begin() + nRecommended + nNew, &button);
      ++nNew;
    } else {
      ItemsInLayout.push_back(&button);
    }
  }
  for (int k = nRecommended + nNew - 1; k >= 0; --k) ItemsInLayout[static_cast<std::size_t>(k)]->GetNode().SetAsFirstSibling();
  // The tutorial's highlight of the first recommended piece arrives with the tutorial itself.

  if (_isHaveNoneItem && buttonNone) {
    Node& node = takeButton(*buttonNone);
    node.SetAsFirstSibling();
    _itemNone = node.GetComponent<ButtonNone>();
    _itemNone->typeItem = typeItem;
    _itemNone->idItem = -1;
    if (chosen == -1) {
      Highlight(*_itemNone);
      if (palette) palette->SetNewIdItem(typeItem, -1, iCharacter, true);
    }
    _itemNone->onclick = [this] {
      Highlight(*_itemNone);
      SaveClickController::Instance()->SaveButtonClick(typeItem, -1);
      if (palette) palette->SetNewIdItem(typeItem, -1, iCharacter, true);
      if (iCharacter) iCharacter->AddSkin(typeItem, -1, -1);
    };
  }
  StartRoutine(FadeEffectSpawn(_itemNone != nullptr), kRevealRoutine);
}

void ScrollItem::Highlight(ButtonItem& button) {
  if (oldButton) oldButton->SetActiveClicking(false);
  oldButton = &button;
  button.SetActiveClicking(true);
}

void ScrollItem::WearPiece(int id) {
  if (iCharacter) iCharacter->AddSkin(typeItem, id, dataColor ? 0 : -1);
}

void ScrollItem::Choose(ItemState& state) {
  const int id = state.button->idItem;
  Highlight(*state.button);
  SaveClickController* remembered = SaveClickController::Instance();
  remembered->SaveButtonClick(typeItem, id);
  remembered->SaveButtonClick(dataColor, 0);
  if (palette) palette->SetNewIdItem(typeItem, id, iCharacter, true);
  WearPiece(id);
}

void ScrollItem::OnItemTap(ItemState& state) {
  if (!state.isShowGem) {
    Choose(state);
    return;
  }
  WearPiece(state.button->idItem);
  if (!popUpBuyItem) return;
  popUpBuyItem->Show(
      *state.dataItem,
      [this, &state] {
        Choose(state);
        if (DataItemBuy* bought = DataItemBuy::Instance()) bought->AddNewItem(typeItem, state.button->idItem);
        state.isShowGem = false;
      },
      [this, &state] { WatchVideoFor(state); }, [this] { PutBackHighlighted(); });
}

void ScrollItem::WatchVideoFor(ItemState& state) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowVideo(
      [this, &state] {
        Choose(state);
        state.isShowGem = false;
        if (DataItemBuy* bought = DataItemBuy::Instance()) bought->AddNewItem(typeItem, state.button->idItem);
        IAnalytics::Main().LogEvent("Ads_reward", {{"ads_place", "Ads_buyitem"}});
        if (popUpBuyItem) popUpBuyItem->CompleteWatchAds();
      },
      RewardFor::BuyItem);
}

void ScrollItem::PutBackHighlighted() {
  if (!oldButton || !iCharacter) return;
  const int colour = dataColor ? SaveClickController::Instance()->GetIdButtonClick(dataColor) : -1;
  iCharacter->AddSkin(oldButton->typeItem, oldButton->idItem, colour);
}

Routine ScrollItem::FadeEffectSpawn(bool hasNone) {
  if (hasNone && _itemNone) {
    co_await WaitSeconds(timeDelayEffect);
    if (_itemNone) _itemNone->AnimSpawn();
  }
  for (std::size_t k = 0; k < ItemsInLayout.size(); ++k) {
    co_await WaitSeconds(timeDelayEffect);
    ItemsInLayout[k]->AnimSpawn();
  }
}

}  // namespace glimmora
