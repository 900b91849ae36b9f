#pragma once
// The editor's palette as the tab strip and the item grid see it.
#include "game/avatar/ICharacter.h"
#include "game/avatar/SO_DataColor.h"

namespace glimmora {

class IScrollButtonColor {
 public:
  // Builds the swatches of `dataColor`, or hides the palette when the slot has none.
  virtual void ShowButtonColor(const SO_DataColor* dataColor) = 0;
  // The piece now chosen: shows or hides the palette; with `changeButtonColorClick` the first
  // swatch becomes the chosen one.
  virtual void SetNewIdItem(TypeItem typeItem, int idItem, ICharacter* character, bool changeButtonColorClick) = 0;

 protected:
  ~IScrollButtonColor() = default;
};

}  // namespace glimmora
