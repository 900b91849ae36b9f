/*
 * Handles one chest from tap to payout in two steps. The tap draws the contents from
 * OpenChestController and spends a key; the reward itself waits for the opening animation's event,
 * so valueGem and isUnlockItem carry the result from one step to the other. Hiding puts the closed
 * look back for the next visit.
 */
#include "game/story/ItemChest.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/AudioManager.h"
#include "game/home/UnlockItemPanel.h"
#include "game/story/OpenChestController.h"

namespace glimmora {

void ItemChest::OnButtonCreate() {
  imageItem = GetNode().GetComponent<UiImage>();
  if (skeleton) skeleton->state.events.Subscribe(*this, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
}

void ItemChest::OnShow() {
  if (!skeleton) return;
  skeleton->GetNode().SetActive(true);
  skeleton->state.SetAnimation(0, "idle", true);
}

// A chest can be tapped once per showing: OnClick turns the button off, and this reset turns it on
// again.
void ItemChest::OnHide() {
  button().interactable = true;
  if (gem) gem->SetActive(false);
  if (imageItem) imageItem->sprite = spriteDefault;
  if (item) item->GetNode().SetActive(false);
  if (skeleton) {
    skeleton->state.ClearTracks();
    skeleton->skeleton.SetToSetupPose();
  }
}

void ItemChest::OnClick() {
  OpenChestController* controller = OpenChestController::Instance();
  if (!controller || !controller->CheckCanOpenChest()) return;
  button().interactable = false;
  if (skeleton) skeleton->state.SetAnimation(0, "open", false);
  // Draw before UseKey: the draw raises countOpen, and spending the last key makes OpenChestPanel
  // read that count at once to choose between offering keys and closing.
  valueGem = controller->GetRandomeValue();
  isUnlockItem = valueGem == 0;
  if (!isUnlockItem && textGem) textGem->text = std::to_string(valueGem);
  RxManager::OpenChest.Publish(isUnlockItem);
  controller->UseKey();
}

void ItemChest::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name != OpenChestEventName || !skeleton) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(StaticField::so_DataSound().SFX_UnlockChest);
  if (imageItem) imageItem->sprite = spriteUnlock;
  Node& chest = skeleton->GetNode();
  TweenValue<float>(
      chest, [view = skeleton] { return view->color.a; }, [view = skeleton](float a) { view->color.a = a; }, 0.0f,
      0.25f)
      .OnComplete([view = skeleton] {
        // The node goes off before the alpha returns to 1, so the faded chest doesn't flash back,
        // and the next OnShow finds it opaque.
        view->GetNode().SetActive(false);
        view->color.a = 1;
      });
  OpenChestController* controller = OpenChestController::Instance();
  if (isUnlockItem && controller && controller->dataItemUnlock) {
    const DataItemUnlock& reward = *controller->dataItemUnlock;
    const Sprite* picture = reward.GetSprite();
    if (item) {
      item->sprite = picture;
      item->GetNode().SetActive(true);
    }
    if (UnlockItemManager* unlocks = UnlockItemManager::Instance()) unlocks->UnlockNewItem(reward);
    if (GameManager* game = GameManager::Instance()) {
      game->DelayTime(0.25f, [picture] {
        UIManager* ui = UIManager::Instance();
        if (UnlockItemPanel* showcase = ui ? ui->UnlockItemPanel() : nullptr) showcase->Show(picture, nullptr);
      });
    }
    // The item chest pays no gems, so the gem holder stays hidden.
    return;
  }
  if (gem) gem->SetActive(true);
  if (GameManager* game = GameManager::Instance()) game->AnimGemClaim(GetNode().WorldPosition(), valueGem);
}

}  // namespace glimmora
