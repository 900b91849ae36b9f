#include "game/avatar/DataItemUnlock.h"

#include "engine/ui/UiContext.h"
#include "game/avatar/DataItemManager.h"

namespace glimmora {

const Sprite* DataItemUnlock::GetSprite() const {
  if (!spriteShow.empty()) return UiContext::Main().GetSprite(spriteShow);
  const DataItemManager* catalog = DataItemManager::Instance();
  if (!catalog || itemShow.idItem < 0) return nullptr;
  const auto& icons = catalog->GetListSpritesByType(itemShow.typeItem);
  return static_cast<std::size_t>(itemShow.idItem) < icons.size() ? icons[static_cast<std::size_t>(itemShow.idItem)]
                                                                   : nullptr;
}

}  // namespace glimmora
