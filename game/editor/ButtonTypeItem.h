#pragma once
// One slot tab of the editor's tab strip. Its authored fields say which slot it edits, with which
// colour set, whether the grid starts with a no-piece button and how big the grid's icons are.
#include <functional>

#include "game/avatar/SO_DataColor.h"
#include "game/core/TypeItem.h"
#include "game/effects/ButtonBase.h"

namespace glimmora {

class UiImage;

class ButtonTypeItem : public ButtonBase {
 public:
  TypeItem typeButton = TypeItem::skin;
  UiImage* spriteTypeItem = nullptr;
  UiImage* frameClickButton = nullptr;      // marks the active tab
  const SO_DataColor* dataColor = nullptr;  // none: the slot has no colours
  bool isHaveNoneItem = false;
  int sizeSpriteItem = 150;

  bool isClicking = false;
  std::function<void()> onclick;

  void ActiveClicking(bool _active);
  void ResetButton() { ActiveClicking(false); }
  void OnClick() override;

 protected:
  void OnHide() override { ActiveClicking(false); }
};

}  // namespace glimmora
