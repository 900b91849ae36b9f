#include "game/editor/EditorControls.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/Character.h"
#include "game/core/RxManager.h"

namespace glimmora {

void EditorControls::StandAvatar(Character* character, RectTransform* posSpawnCharacter) {
  // The screen builder anchors the holder, the strip and the grid so the grid reaches the
  // bottom edge on every screen shape; here the avatar is stood on its spot.
  if (character && posSpawnCharacter) character->GetNode().SetParent(posSpawnCharacter->GetNode());
}

void EditorControls::ShowControls(CanvasGroup* groupCreateAvatar, bool shown) {
  if (!groupCreateAvatar) return;
  groupCreateAvatar->alpha = shown ? 1.0f : 0.0f;
  groupCreateAvatar->interactable = groupCreateAvatar->blocksRaycasts = shown;
}

void EditorControls::EnableSubmit(Button* buttonSubmit, bool enabled) {
  if (!buttonSubmit) return;
  buttonSubmit->interactable = enabled;
  if (Node* first = buttonSubmit->GetNode().Child(0)) first->SetActive(enabled);
}

void EditorControls::FollowChannels(Component& owner, Button* buttonSubmit, CanvasOverride* canvasGem) {
  RxManager::ActivePopupBuyItem.Subscribe(owner, [buttonSubmit](bool open) { EnableSubmit(buttonSubmit, !open); });
  RxManager::ActiveOverlayUI.Subscribe(owner, [canvasGem](bool overlay) {
    if (!canvasGem) return;
    canvasGem->overrideSorting = overlay;
    canvasGem->sortingOrder = 10000;
  });
}

}  // namespace glimmora
