/*
 * Runs one button of the item grid through its pooled life. SetDataItem fills it for a piece,
 * AnimSpawn reveals it off to the side, OnFrame pulls it into place, and OnHide clears what the
 * next use must not inherit. A tap reports the choice but does not set the chosen state, which
 * comes through SetActiveClicking.
 */
#include "game/editor/ButtonItem.h"

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/avatar/ClockItem.h"
#include "game/avatar/ItemRecommendController.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/GameManager.h"
#include "game/core/RunOnce.h"
#include "game/effects/TutorialHighlight.h"

namespace glimmora {

void ButtonItem::SetDataItem(TypeItem _typeItem, const Sprite* _spriteItem, int _index, bool _isShowGem, int sizeSprite,
                             std::shared_ptr<DataItemClock> dataClock, std::function<void()> _onclick) {
  typeItem = _typeItem;
  idItem = _index;
  if (spriteItem) {
    spriteItem->sprite = _spriteItem;
    if (auto* rect = spriteItem->GetNode().GetComponent<RectTransform>()) {
      rect->sizeDelta = {static_cast<float>(sizeSprite), static_cast<float>(sizeSprite)};
    }
  }
  onclick = std::move(_onclick);
  if (clockItem) clockItem->SetData(std::move(dataClock));
  if (gemAds) gemAds->SetActive(_isShowGem);
  const GameManager* game = GameManager::Instance();
  const ItemRecommendController* recommend = ItemRecommendController::Instance();
  // The two markers are only switched on here and rely on OnHide having switched them off, so a
  // button has to be hidden before it is given another piece.
  if (hint && game && game->isStoryMode && recommend && recommend->CheckItemIsRecommend(typeItem, idItem)) {
    hint->SetActive(true);
  }
  const UnlockItemManager* unlocks = UnlockItemManager::Instance();
  if (newIcon && unlocks && unlocks->CheckItemNew(typeItem, idItem)) newIcon->SetActive(true);
}

void ButtonItem::SetActiveClicking(bool _active) {
  isClicking = _active;
  if (frameClickButton) frameClickButton->GetNode().SetActive(_active);
  if (rimPick) rimPick->GetNode().SetActive(_active);
  if (rim) rim->GetNode().SetActive(!_active);
  // Choosing the piece removes the badge, and unchoosing does not bring it back; the next
  // SetDataItem decides again.
  if (_active && gemAds) gemAds->SetActive(false);
}

void ButtonItem::AnimSpawn() {
  const UnlockItemManager* unlocks = UnlockItemManager::Instance();
  if (unlocks && !unlocks->CheckItemIsUnlock(typeItem, idItem)) return;
  currentPos = static_cast<float>(offsetSpring);
  vel = 0;
  // The frame is moved out before the node is shown, so it does not appear at its resting place
  // first.
  PlaceFrame(currentPos);
  GetNode().SetActive(true);
}

void ButtonItem::OnClick() {
  if (isClicking) return;
  if (onclick) onclick();
  RunOnce(tutorialClick);
  if (newIcon) newIcon->SetActive(false);
  if (UnlockItemManager* unlocks = UnlockItemManager::Instance()) unlocks->UseNewUnlockItem(typeItem, idItem);
}

void ButtonItem::OnFrame() {
  // The spring's parameters depend on the frame's length, so they are worked out again each frame.
  // The target is 0: from 260 the frame swings slightly past it before settling, as the damping
  // ratio is below 1.
  SpringFeel::CalcDampedSpringMotionParams(tDamped, GetNode().GetTree().time.deltaTime, frequency, dampingRatio);
  SpringFeel::UpdateDampedSpringMotion(currentPos, vel, 0, tDamped);
  PlaceFrame(currentPos);
}

void ButtonItem::OnHide() {
  // A button going back to the pool leaves any tutorial step it was lifted for.
  tutorialClick = nullptr;
  TutorialHighlight::Drop(GetNode());
  if (hint) hint->SetActive(false);
  if (newIcon) newIcon->SetActive(false);
  // This also brings the plain rim back for the next piece.
  SetActiveClicking(false);
}

void ButtonItem::PlaceFrame(float x) {
  if (frameButton) frameButton->anchoredPosition.x = x;
}

}  // namespace glimmora
