#pragma once
// One tile of the album grid: a saved avatar's preview and name.
#include <functional>
#include <string>

#include "game/effects/ButtonBase.h"

namespace glimmora {

class UiImage;
class UiText;
struct Sprite;

class ItemAlbum : public ButtonBase {
 public:
  UiImage* imageAvatar = nullptr;
  UiText* nameItem = nullptr;
  int index = -1;
  std::function<void()> onclickItem;

  // Shows entry `_index` named `_nameItem`: the template's picture until the entry's preview
  // has loaded (a recycled tile never shows the entry it showed before).
  void SetData(int _index, const std::string& _nameItem, std::function<void()> _callBack);
  void OnClick() override {
    if (onclickItem) onclickItem();
  }

 private:
  const Sprite* defaultPicture = nullptr;
  bool defaultKept = false;
};

}  // namespace glimmora
