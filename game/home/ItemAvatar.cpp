#include "game/home/ItemAvatar.h"

#include "engine/core/Node.h"
#include "game/album/AlbumManager.h"
#include "game/home/DataUser.h"

namespace glimmora {

void ItemAvatar::SetData(int _index) {
  index = _index;
  ActiveRimClick(_index == DataUser::INDEX_AVATAR());  // a recycled choice may have been the chosen one
  AlbumManager* album = AlbumManager::Instance();
  if (album && imageAvatar) album->LoadImage(*imageAvatar, _index);
}

void ItemAvatar::ActiveRimClick(bool _active) {
  if (rimClick) rimClick->SetActive(_active);
  if (rim) rim->SetActive(!_active);
}

}  // namespace glimmora
