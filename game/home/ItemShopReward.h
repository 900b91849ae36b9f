#pragma once
// One full outfit set of the shop: a row of its pictures and a button that takes the whole set
// for a video, replaced by a greyed one once the set is owned.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/avatar/SO_DataItemReward.h"

namespace glimmora {

class Button;
class UiImage;

class ItemShopReward : public Component {
 public:
  SO_DataItemReward dataItemReward;       // the set's entries: a picture and its pieces each
  std::vector<UiImage*> ListImageItemShow;  // filled from the entries in order; each one's parent is its frame
  Button* buttonRef = nullptr;            // take the set for a video
  Button* buttonDisable = nullptr;        // shown once the set is owned
  std::function<void()> onclick;          // set by the shop: marks the set owned
  std::function<bool()> available;        // set by the shop: the set is not owned yet

  // buttonRef visible iff `active`, buttonDisable iff not.
  void ActiveButton(bool active);
  // Each picture slot shows its entry's picture; the frames of slots without an entry are hidden.
  void LoadImage();

 protected:
  void OnCreate() override;
  void OnShow() override { LoadImage(); }

 private:
  // The video's reward: shows and unlocks the whole set and marks it owned.
  void Grant();
};

}  // namespace glimmora
