#pragma once
// One profile-picture choice in the profile popup: the preview of an album entry.
#include <functional>

#include "game/effects/ButtonBase.h"

namespace glimmora {

class UiImage;

class ItemAvatar : public ButtonBase {
 public:
  UiImage* imageAvatar = nullptr;
  Node* rim = nullptr;
  Node* rimClick = nullptr;
  int index = -1;
  std::function<void()> onclickItem;

  // Shows album entry `_index`'s preview, selected when it is the current profile picture.
  void SetData(int _index);
  void ActiveRimClick(bool _active);
  void OnClick() override {
    if (onclickItem) onclickItem();
  }
};

}  // namespace glimmora
