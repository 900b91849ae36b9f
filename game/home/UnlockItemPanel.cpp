/*
 * Reveals new pieces as a chain of awaited stages. Each Show overload puts the nodes in their
 * starting state, locks the buttons, stops any earlier reveal and starts RevealOne or RevealRow.
 * Both end in ShowButtons, which lets the player close the popup. Closing leads to OnExitDone,
 * which runs the stored action and then publishes the rating chance.
 */
#include "game/home/UnlockItemPanel.h"

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/core/AudioManager.h"

namespace glimmora {
namespace {

void PlayUnlockSound() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(StaticField::so_DataSound().SFX_UnlockItem);
}

// The node stays active at zero width and height, ready for Grow; z stays 1 to match Grow's
// target.
void Shrink(Node& node) { node.localScale = {0, 0, 1}; }

}  // namespace

void UnlockItemPanel::OnCreate() {
  for (Button* close : {buttonOK, buttonX}) {
    if (close) close->AddListener([this] { OnExit(); });
  }
}

void UnlockItemPanel::OnPopupShown() {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlaySoundEffect(StaticField::so_DataSound().SFX_Popup);
    audio->Vibrate();
  }
}

void UnlockItemPanel::LockButtons() {
  if (buttonX) buttonX->interactable = false;
  // Not interactable also keeps its hover effect from growing it back while it waits at 0.
  if (buttonOK) {
    buttonOK->interactable = false;
    Shrink(buttonOK->GetNode());
  }
  if (text) Shrink(*text);
}

void UnlockItemPanel::Show(const Sprite* spriteItem, std::function<void()> _callBack) {
  onExitDoneAction = std::move(_callBack);
  GetNode().SetActive(true);
  if (itemUnlock) {
    itemUnlock->sprite = spriteItem;
    // The frame is scaled rather than the picture, so both grow together. The picture must have a
    // parent.
    Shrink(*itemUnlock->GetNode().Parent());
    // The row overload hides this frame, so a single showing has to bring it back.
    itemUnlock->GetNode().Parent()->SetActive(true);
  }
  if (lightUnlock) Shrink(lightUnlock->GetNode());
  if (layout) layout->SetActive(false);
  LockButtons();
  // A reveal still running from an earlier Show would keep growing nodes and could unlock the
  // buttons too soon.
  StopAllRoutines();
  StartRoutine(RevealOne());
}

void UnlockItemPanel::Show(const std::vector<DataItemUnlock>& ListDataItemUnlock, std::function<void()> callBack) {
  onExitDoneAction = std::move(callBack);
  GetNode().SetActive(true);
  if (itemUnlock) itemUnlock->GetNode().Parent()->SetActive(false);
  if (lightUnlock) lightUnlock->GetNode().SetActive(false);
  if (layout) layout->SetActive(false);
  LockButtons();
  // Five entries over three slots show three; two entries over three slots show two, and the third
  // frame is hidden.
  rowCount = static_cast<int>(std::min(ListDataItemUnlock.size(), ListImageItemUnlock.size()));
  for (std::size_t i = 0; i < ListImageItemUnlock.size(); ++i) {
    Node& frame = *ListImageItemUnlock[i]->GetNode().Parent();
    frame.SetActive(static_cast<int>(i) < rowCount);
    // An earlier showing leaves its frames at full scale, so they go back to zero before the
    // reveal.
    Shrink(frame);
    if (static_cast<int>(i) < rowCount) ListImageItemUnlock[i]->sprite = ListDataItemUnlock[i].GetSprite();
  }
  StopAllRoutines();
  StartRoutine(RevealRow());
}

// The tween runs by itself; the equal wait makes the next stage begin as it ends. `node` is held
// by reference across that wait, so it must outlive it.
Routine UnlockItemPanel::Grow(Node& node, float seconds) {
  DoScale(node, {1, 1, 1}, seconds).SetEase(Ease::OutBack).SetUnscaled();
  co_await WaitRealSeconds{seconds};
}

Routine UnlockItemPanel::RevealOne() {
  co_await WaitRealSeconds{kFirstStageDelay};
  if (text) co_await Grow(*text, kGrowSeconds);
  if (itemUnlock) {
    if (lightUnlock) {
      lightUnlock->GetNode().SetActive(true);
      // Not awaited, so the glow grows alongside the frame over the same half second.
      DoScale(lightUnlock->GetNode(), {1, 1, 1}, kGrowSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
    PlayUnlockSound();
    co_await Grow(*itemUnlock->GetNode().Parent(), kGrowSeconds);
  }
  if (lightUnlock) lightUnlock->GetNode().SetActive(false);
  if (effectItem) effectItem->Restart();
  co_await ShowButtons();
}

Routine UnlockItemPanel::RevealRow() {
  co_await WaitRealSeconds{kFirstStageDelay};
  if (text) co_await Grow(*text, kGrowSeconds);
  if (layout) layout->SetActive(true);
  // Each picture takes 0.05 + 0.25 = 0.3 seconds. Its growth of 0.2 fits inside the second wait,
  // so it is at full size 0.05 seconds before the next one's turn.
  for (int i = 0; i < rowCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // The effect list may be shorter than the picture list; a picture without an effect still
    // appears.
    if (slot < ListEffectItemUnlock.size()) ListEffectItemUnlock[slot]->Restart();
    co_await WaitRealSeconds{kRowEffectLead};
    DoScale(*ListImageItemUnlock[slot]->GetNode().Parent(), {1, 1, 1}, kRowGrowSeconds)
        .SetEase(Ease::OutBack)
        .SetUnscaled();
    PlayUnlockSound();
    co_await WaitRealSeconds{kRowStep};
  }
  co_await ShowButtons();
}

Routine UnlockItemPanel::ShowButtons() {
  // The X works from here, while OK stays locked for another half second until it has grown.
  if (buttonX) buttonX->interactable = true;
  if (buttonOK) {
    co_await Grow(buttonOK->GetNode(), kGrowSeconds);
    buttonOK->interactable = true;
  }
}

void UnlockItemPanel::OnExitDone() {
  if (onExitDoneAction) {
    // Moved out and cleared before the call, so an action that shows the popup again can store a
    // new one without losing it.
    auto action = std::move(onExitDoneAction);
    onExitDoneAction = nullptr;
    action();
  }
  RxManager::ActiveRating.Publish(true);
}

}  // namespace glimmora
