/*
 * Keeps a card's two buttons in step: ActiveButton switches both at once, while AnimUnlock lets
 * them take taps only when the ribbon's tween ends. A card without a ribbon still works through
 * its own button.
 */
#include "game/story/Chapter.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/story/DataChapterLevel.h"

namespace glimmora {

void Chapter::OnButtonCreate() {
  if (buttonRef) buttonRef->AddListener([this] { OnClick(); });
}

void Chapter::ActiveButton(bool _active) {
  button().interactable = _active;
  if (!buttonRef) return;
  buttonRef->GetNode().SetActive(_active);
  buttonRef->interactable = _active;
}

void Chapter::AnimUnlock() {
  if (!buttonRef) {
    button().interactable = true;
    return;
  }
  Node& ribbon = buttonRef->GetNode();
  // Zeroed before the node is activated, so the ribbon does not appear at full size first.
  ribbon.localScale = {0, 0, 1};
  ribbon.SetActive(true);
  DoScale(ribbon, {1, 1, 1}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
    button().interactable = true;
    buttonRef->interactable = true;
  });
}

void Chapter::ShowStars(const DataLevel& dataLevel) {
  if (!textStars) return;
  int won = 0;
  // Two levels with 3 and 1 stars read "4/6".
  for (const DataItemLevel& level : dataLevel.dataItemLevels) won += level.claimedStar;
  textStars->text = std::to_string(won) + "/" + std::to_string(3 * dataLevel.dataItemLevels.size());
}

void Chapter::OnClick() {
  if (onclick) onclick();
}

}  // namespace glimmora
