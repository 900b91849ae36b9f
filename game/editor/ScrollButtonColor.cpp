/*
 * Fills a row with one pooled swatch per colour of the open slot's set and decides when the row is
 * visible. ShowButtonColor swaps the set and rebuilds the row, SetNewIdItem names the piece and
 * avatar a tap will recolour, and ChooseSwatch applies the tap. A swatch's position in
 * poolButtonColors is its colour's index in the set, and that index is what gets remembered and
 * passed to AddSkin.
 */
#include "game/editor/ScrollButtonColor.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "game/avatar/DataColorAssets.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/SaveClickController.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/SmartPool.h"
#include "game/editor/ButtonColor.h"

namespace glimmora {

void ScrollButtonColor::OnCreate() {
  // As many swatches as the largest colour set wait in the pool from the start.
  SmartPool* pool = SmartPool::Instance();
  if (pool && buttonColor) {
    std::size_t most = 0;
    for (int slot = 0; slot < kTypeItemCount; ++slot) {
      if (const SO_DataColor* set = LoadDataColor(static_cast<TypeItem>(slot))) most = std::max(most, set->typeColors.size());
    }
    std::vector<Node*> swatches;
    // All swatches are taken before the first is returned; returning each one at once could let
    // the pool hand out the same node again and end up holding fewer than the largest set needs.
    for (std::size_t i = 0; i < most; ++i) swatches.push_back(&pool->Spawn(*buttonColor, GetNode().WorldPosition(), {}));
    for (Node* swatch : swatches) pool->Despawn(*swatch);
  }
  RxManager::ActivePopupBuyItem.Subscribe(*this, [this](bool open) {
    if (open) {
      SetVisible(false);
      return;
    }
    const DataItemManager* catalog = DataItemManager::Instance();
    // Visibility is worked out afresh when the popup closes, because the slot's piece may have
    // changed while it was open.
    SetVisible(curDataColor && catalog && !catalog->CheckItemDontHasColor(curTypeItem, curIdItem));
  });
}

void ScrollButtonColor::OnShow() {
  if (navButtonGroup) navButtonGroup->interactable = navButtonGroup->blocksRaycasts = true;
}

void ScrollButtonColor::SetVisible(bool visible) {
  const bool wasVisible = GetNode().ActiveSelf();
  GetNode().SetActive(visible);
  // Fitting is scheduled only on the change from hidden to shown and runs a frame later; repeated
  // calls with true do not schedule it again.
  if (visible && !wasVisible) {
    if (GameManager* game = GameManager::Instance()) game->DelayOneFrame([this] { FitWidth(); });
  }
}

void ScrollButtonColor::ShowButtonColor(const SO_DataColor* dataColor) {
  curDataColor = dataColor;
  SmartPool* pool = SmartPool::Instance();
  for (ButtonColor* swatch : poolButtonColors) {
    if (pool) pool->Despawn(swatch->GetNode());
  }
  poolButtonColors.clear();
  if (!dataColor) {
    SetVisible(false);
    oldButtonClick = nullptr;
    return;
  }
  if (!pool || !buttonColor || !navButtonColor) return;
  const SaveClickController* remembered = SaveClickController::Instance();
  // Without a click controller the first colour counts as the saved one. A saved index outside the
  // set marks no swatch and leaves oldButtonClick null.
  const int saved = remembered ? remembered->GetIdButtonClick(dataColor) : 0;
  oldButtonClick = nullptr;
  Node& row = navButtonColor->GetNode();
  for (std::size_t i = 0; i < dataColor->typeColors.size(); ++i) {
    Node& node = pool->Spawn(*buttonColor, row.WorldPosition(), {});
    node.SetParent(row);
    node.localScale = {1, 1, 1};
    ButtonColor& swatch = *node.GetComponent<ButtonColor>();
    poolButtonColors.push_back(&swatch);
    swatch.ActiveFrameClicking(false);
    if (static_cast<int>(i) == saved) {
      if (oldButtonClick) oldButtonClick->ActiveFrameClicking(false);
      swatch.ActiveFrameClicking(true);
      oldButtonClick = &swatch;
    }
    // swatch is a reference to the pooled component, so the capture stays valid after this loop
    // pass ends.
    swatch._onClickButtonColor = [this, &swatch] { ChooseSwatch(swatch); };
    swatch.SetColor(dataColor->typeColors[i]);
  }
}

void ScrollButtonColor::SetNewIdItem(TypeItem typeItem, int idItem, ICharacter* character, bool changeButtonColorClick) {
  // The piece and avatar are stored even when the slot has no colour set; only the display steps
  // below depend on one.
  curCharacter = character;
  curTypeItem = typeItem;
  curIdItem = idItem;
  if (!curDataColor) return;
  const DataItemManager* catalog = DataItemManager::Instance();
  // An idItem of -1 means no piece is worn, so there is nothing to colour.
  SetVisible(idItem != -1 && catalog && !catalog->CheckItemDontHasColor(typeItem, idItem));
  // True moves the mark to the first swatch, matching colour 0 that the grid puts on a newly
  // chosen piece. False keeps the swatch ShowButtonColor marked from memory.
  if (changeButtonColorClick && !poolButtonColors.empty()) {
    if (oldButtonClick) oldButtonClick->ActiveFrameClicking(false);
    poolButtonColors.front()->ActiveFrameClicking(true);
    oldButtonClick = poolButtonColors.front();
  }
}

void ScrollButtonColor::ChooseSwatch(ButtonColor& swatch) {
  if (oldButtonClick) oldButtonClick->ActiveFrameClicking(false);
  swatch.ActiveFrameClicking(true);
  oldButtonClick = &swatch;
  // The distance from the start is the colour index: the third swatch gives 2.
  const auto index = std::find(poolButtonColors.begin(), poolButtonColors.end(), &swatch) - poolButtonColors.begin();
  if (SaveClickController* remembered = SaveClickController::Instance()) {
    remembered->SaveButtonClick(curDataColor, static_cast<int>(index));
  }
  if (curCharacter) curCharacter->AddSkin(curTypeItem, curIdItem, static_cast<int>(index));
}

void ScrollButtonColor::FitWidth() {
  if (!rect || !navButtonColor) return;
  const Canvas* canvas = GetNode().GetTree().FindComponent<Canvas>();
  const float canvasWidth = canvas ? canvas->CanvasSize().x : 1080;
  const float rowWidth = navButtonColor->PreferredSize().x;
  // On a canvas 1080 wide the limit is 990, so a row of 700 keeps its width and a row of 1200 is
  // cut to 990 and scrolls.
  rect->sizeDelta.x = std::min(rowWidth, canvasWidth - kCanvasMargin);
  if (ScrollView* scroll = scrollRect()) scroll->SetNormalizedPosition({0, scroll->NormalizedPosition().y});
}

}  // namespace glimmora
