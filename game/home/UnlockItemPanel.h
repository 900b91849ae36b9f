#pragma once
// The showcase of newly unlocked pieces: one picture (a level's or a chest's reward, a daily
// reward) or a row of pictures (a shop set), revealed in short stages. The caller has unlocked
// the pieces already; the popup only shows them and runs the caller's action once it has closed.
//
// The stages run on real time: the popup stops game time once it is open, and the reveal must
// go on while it is.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/avatar/DataItemUnlock.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class Node;
class UiImage;
class UiParticles;
struct Sprite;

class UnlockItemPanel : public Popup {
 public:
  static constexpr float kFirstStageDelay = 0.25f;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kRowEffectLead = 0.05f;  // a row picture's effect starts before it grows
  static constexpr float kRowGrowSeconds = 0.2f;
  static constexpr float kRowStep = 0.25f;        // the wait after each row picture

  UiImage* itemUnlock = nullptr;  // the single picture; its parent is its frame
  UiImage* lightUnlock = nullptr; // the glow behind it
  Node* text = nullptr;           // the title
  Node* layout = nullptr;         // the row of pictures
  std::vector<UiImage*> ListImageItemUnlock;  // each picture's parent is its frame
  std::vector<UiParticles*> ListEffectItemUnlock;
  UiParticles* effectItem = nullptr;
  Button* buttonOK = nullptr;
  Button* buttonX = nullptr;
  std::function<void()> onExitDoneAction;

  // One picture; `_callBack` (may be empty) runs once after the popup has closed.
  void Show(const Sprite* spriteItem, std::function<void()> _callBack);
  // One row slot per picture, slot i showing entry i's picture. Entries beyond the row are not
  // shown; slots beyond the entries stay hidden.
  void Show(const std::vector<DataItemUnlock>& ListDataItemUnlock, std::function<void()> callBack);

 protected:
  void OnCreate() override;
  void OnPopupShown() override;
  void OnExitDone() override;

 private:
  // Both close buttons wait until the reveal has reached its last stage.
  void LockButtons();
  Routine RevealOne();
  Routine RevealRow();
  Routine ShowButtons();
  // Scales `node` to 1 on real time with OutBack and waits as long.
  Routine Grow(Node& node, float seconds);

  int rowCount = 0;  // row pictures in use for the current showing
};

}  // namespace glimmora
