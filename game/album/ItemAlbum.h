#pragma once
// One tile of the album grid: a saved avatar's preview and name.
#include <functional>
#include <string>

#include "game/effects/ButtonBase.h"

namespace glimmora {

class UiImage;
class UiText;

class ItemAlbum : public ButtonBase {
 public:
  UiImage* imageAvatar = nullptr;
  UiText* nameItem = nullptr;
  int index = -1;
  std::function<void()> onclickItem;

  // Shows entry `_index` named `_nameItem`; its preview shows once loaded.
  void SetData(int _index, const std::string& _nameItem, std::function<void()> _callBack);
  void OnClick() override {
    if (onclickItem) onclickItem();
  }
};

}  // namespace glimmora
