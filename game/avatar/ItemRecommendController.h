#pragma once
// The pieces the level being played recommends for its topic. The duel fills the list when it
// starts; outside a duel it is empty and nothing is recommended.
#include "game/core/DataItemCharacter.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class ItemRecommendController : public SingletonDontDestroy<ItemRecommendController> {
 public:
  Outfit dataItemRecommends;

  bool CheckItemIsRecommend(TypeItem typeItem, int idItem) const {
    for (const DataItemCharacter& entry : dataItemRecommends) {
      if (entry.typeItem == typeItem && entry.idItem == idItem) return true;
    }
    return false;
  }
};

}  // namespace glimmora
