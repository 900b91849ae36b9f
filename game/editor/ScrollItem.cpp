/*
 * Builds the grid of pieces for one slot and handles taps on it. SpawnItem clears the previous
 * grid, sorts the piece ids, takes a pooled button for each and starts a routine that reveals them
 * in that order. A tap either chooses the piece or, while it still has to be paid for, tries it on
 * and opens the buy popup. Tap and popup callbacks hold references into states, so its entries
 * must not move while the grid is in use. oldButton is the highlighted button, and a cancelled
 * trial returns to its piece.
 */
#include "game/editor/ScrollItem.h"

#include <algorithm>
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
  // A row of n cells has n - 1 gaps, so one extra spacing is added before dividing. Width 1000,
  // paddings of 20, cell 200 and spacing 20 give 980 / 220, so n is 4.
  const int n = static_cast<int>((s + W - R - L) / (cell + s));
  // The leftover width is shared among the gaps: in the same example 160 / 3, about 53.3. A single
  // column has no gap, and n - 1 would be a division by zero.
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
  // The highlighted button has just gone back to the pool, so keeping the pointer would let a
  // later Highlight change a button that may be serving elsewhere.
  oldButton = nullptr;
}

void ScrollItem::SpawnItem(TypeItem _typeItem, const SO_DataColor* _dataColor, bool _isHaveNoneItem,
                           int sizeSpriteItem, IScrollButtonColor* holderButtonColor) {
  ClearGrid();
  typeItem = _typeItem;
  dataColor = _dataColor;
  palette = holderButtonColor;
  const DataItemManager* catalog = DataItemManager::Instance();
  const SaveClickController* remembered = SaveClickController::Instance();
  // The helpers below rely on this check: TakeButton uses the pool and the layout, and the
  // choosing methods use the click controller, without testing them again.
  if (!SmartPool::Instance() || !catalog || !remembered || !buttonItem || !gridLayoutItem) return;

  const auto& icons = catalog->GetListSpritesByType(typeItem);
  const int chosen = remembered->GetIdButtonClick(typeItem);
  // Buttons are appended in display order: the no-piece button, then the pieces as sorted.
  if (_isHaveNoneItem && buttonNone) SpawnNoneButton(chosen);
  SortPieces(static_cast<int>(icons.size()));
  states.clear();
  // One entry is added per icon, so this capacity is not exceeded and the references captured by
  // earlier tap handlers survive each emplace_back.
  states.reserve(icons.size());
  const PieceSources sources{*catalog, DataItemBuy::Instance(), DataClockManager::Instance()};
  for (const auto& piece : displayOrder) {
    // SortPieces emits the ids 0 to size - 1, so an id is also a valid index into icons.
    const int id = piece.second;
    SpawnPieceButton(sources, id, icons[static_cast<std::size_t>(id)], sizeSpriteItem, chosen);
  }
  // The tutorial's highlight of the first recommended piece arrives with the tutorial itself.
  StartRoutine(FadeEffectSpawn(_itemNone != nullptr), kRevealRoutine);
}

void ScrollItem::ClearGrid() {
  if (ScrollView* scroll = scrollRect()) scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, 1});
  // The reveal stops before the buttons are returned, so it cannot go on to animate buttons of the
  // next grid.
  StopRoutine(kRevealRoutine);
  DespawnItem();
}

void ScrollItem::SortPieces(int count) {
  const GameManager* game = GameManager::Instance();
  // Outside story mode this stays null, and recommended pieces fall into the New or Other group.
  const ItemRecommendController* recommend = (game && game->isStoryMode) ? ItemRecommendController::Instance() : nullptr;
  const UnlockItemManager* unlocks = UnlockItemManager::Instance();
  const auto groupOf = [&](int id) {
    // Tested before New, so a piece that is both recommended and new counts as recommended.
    if (recommend && recommend->CheckItemIsRecommend(typeItem, id)) return PieceGroup::Recommended;
    if (unlocks && unlocks->CheckItemNew(typeItem, id)) return PieceGroup::New;
    return PieceGroup::Other;
  };
  displayOrder.clear();
  for (int id = 0; id < count; ++id) displayOrder.emplace_back(groupOf(id), id);
  // Pairs compare by group, then by id. Of five pieces with 3 recommended and 1 new, the order
  // becomes 3, 1, 0, 2, 4.
  std::ranges::sort(displayOrder);
}

Node& ScrollItem::TakeButton(const Prefab& prefab) {
  Node& content = gridLayoutItem->GetNode();
  Node& node = SmartPool::Instance()->Spawn(prefab, content.WorldPosition(), {});
  node.SetActive(false);
  node.SetParent(content);
  node.localScale = {1, 1, 1};
  return node;
}

void ScrollItem::SpawnNoneButton(int chosen) {
  _itemNone = TakeButton(*buttonNone).GetComponent<ButtonNone>();
  _itemNone->typeItem = typeItem;
  // -1 is the id for no piece throughout: in the click memory, for the palette and in AddSkin.
  _itemNone->idItem = -1;
  if (chosen == -1) {
    Highlight(*_itemNone);
    if (palette) palette->SetNewIdItem(typeItem, -1, iCharacter, true);
  }
  _itemNone->onclick = [this] { ChooseNone(); };
}

void ScrollItem::SpawnPieceButton(const PieceSources& sources, int id, const Sprite* icon, int sizeSpriteItem, int chosen) {
  ButtonItem& button = *TakeButton(*buttonItem).GetComponent<ButtonItem>();
  if (id == chosen) {
    Highlight(button);
    // The palette has already marked the remembered colour for this slot, so false leaves that
    // mark alone; a fresh choice passes true.
    if (palette) palette->SetNewIdItem(typeItem, id, iCharacter, false);
  }
  const SO_DataItem* dataItem = sources.catalog.GetDataItem(typeItem, id);
  const bool needsBuying = dataItem && dataItem->typeReceive == TypeReceive::Buy && sources.bought &&
                           !sources.bought->CheckItemIsBought(typeItem, id);
  std::shared_ptr<DataItemClock> clock = sources.clocks ? sources.clocks->GetDataItemClock(typeItem, id) : nullptr;
  // A piece with a clock, or the one already chosen, is not offered for sale even if it is
  // unbought, so a tap on it goes straight to Choose.
  ItemState& state = states.emplace_back(ItemState{&button, dataItem, needsBuying && !clock && id != chosen});
  if (button.textPrice) button.textPrice->text = dataItem ? std::to_string(dataItem->cost) : "";
  button.SetDataItem(typeItem, icon, id, state.isShowGem, sizeSpriteItem, std::move(clock),
                     [this, &state] { OnItemTap(state); });
  ItemsInLayout.push_back(&button);
}

void ScrollItem::ChooseNone() {
  Highlight(*_itemNone);
  SaveClickController::Instance()->SaveButtonClick(typeItem, -1);
  if (palette) palette->SetNewIdItem(typeItem, -1, iCharacter, true);
  if (iCharacter) iCharacter->AddSkin(typeItem, -1, -1);
}

void ScrollItem::Highlight(ButtonItem& button) {
  // The old mark is cleared first, so tapping the highlighted button again still leaves it
  // highlighted.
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
  // WearPiece puts on colour 0, so the memory is reset to match; otherwise PutBackHighlighted
  // could later restore this piece in a colour chosen for an earlier one.
  remembered->SaveButtonClick(dataColor, 0);
  if (palette) palette->SetNewIdItem(typeItem, id, iCharacter, true);
  WearPiece(id);
}

void ScrollItem::OnItemTap(ItemState& state) {
  if (!state.isShowGem) {
    Choose(state);
    return;
  }
  // Only the avatar changes during a trial. The highlight and the memory stay with the previous
  // piece, which is what PutBackHighlighted reads to undo it.
  WearPiece(state.button->idItem);
  if (!popUpBuyItem) return;
  // dataItem is not null here, because isShowGem is set only for pieces that have one.
  popUpBuyItem->Show(
      *state.dataItem,
      [this, &state] {
        Choose(state);
        if (DataItemBuy* bought = DataItemBuy::Instance()) bought->AddNewItem(typeItem, state.button->idItem);
        // Later taps in this grid now choose the piece directly instead of opening the popup.
        state.isShowGem = false;
      },
      [this, &state] { WatchVideoFor(state); }, [this] { PutBackHighlighted(); });
}

void ScrollItem::WatchVideoFor(ItemState& state) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowVideo(
      [this, &state] {
        // The same steps as the paid way, followed by the analytics event and the popup's own
        // completion.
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
  // The earlier piece may have been recoloured through the palette, so its colour comes from
  // memory rather than being reset to 0.
  const int colour = dataColor ? SaveClickController::Instance()->GetIdButtonClick(dataColor) : -1;
  iCharacter->AddSkin(oldButton->typeItem, oldButton->idItem, colour);
}

Routine ScrollItem::FadeEffectSpawn(bool hasNone) {
  if (hasNone && _itemNone) {
    co_await WaitSeconds{timeDelayEffect};
    // Tested again because DespawnItem can clear the pointer while the routine waits.
    if (_itemNone) _itemNone->AnimSpawn();
  }
  // Each button has its own wait, so at the default delay of 0.02 s fifty pieces take about a
  // second or more to appear.
  for (std::size_t k = 0; k < ItemsInLayout.size(); ++k) {
    co_await WaitSeconds{timeDelayEffect};
    ItemsInLayout[k]->AnimSpawn();
  }
}

}  // namespace glimmora
