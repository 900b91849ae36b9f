#pragma once
// The editor's item grid as the tab strip sees it.
#include "game/avatar/SO_DataColor.h"
#include "game/core/TypeItem.h"

namespace glimmora {

class IScrollButtonColor;

class IScrollItem {
 public:
  // Rebuilds the grid for slot `_typeItem`.
  virtual void SpawnItem(TypeItem _typeItem, const SO_DataColor* dataColor, bool _isHaveNoneItem, int sizeSpriteItem,
                         IScrollButtonColor* holderButtonColor) = 0;

 protected:
  ~IScrollItem() = default;
};

}  // namespace glimmora
