#include "game/avatar/DataItemUnlock.h"

#include "engine/ui/UiContext.h"
#include "game/avatar/DataItemManager.h"

namespace glimmora {

const Sprite* DataItemUnlock::GetSprite() const {
  // A stored picture path may name a picture that is gone (renamed art): the piece shows then.
  if (!spriteShow.empty()) {
    if (const Sprite* picture = UiContext::Main().GetSprite(spriteShow)) return picture;
  }
  const DataItemManager* catalog = DataItemManager::Instance();
  if (!catalog || itemShow.idItem < 0) return nullptr;
  const auto& icons = catalog->GetListSpritesByType(itemShow.typeItem);
  return static_cast<std::size_t>(itemShow.idItem) < icons.size() ? icons[static_cast<std::size_t>(itemShow.idItem)]
                                                                   : nullptr;
}

}  // namespace glimmora
