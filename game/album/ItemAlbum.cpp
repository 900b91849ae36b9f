/*
 * Fills a tile with an entry's name and click handler, and requests its preview over the
 * template's picture.
 */
#include "game/album/ItemAlbum.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/album/AlbumManager.h"

namespace glimmora {

void ItemAlbum::SetData(int _index, const std::string& _nameItem, std::function<void()> _callBack) {
  index = _index;
  if (nameItem) nameItem->text = _nameItem;
  // Kept on the first call only: later the view may hold another entry's preview, which must not
  // become the default.
  if (imageAvatar && !defaultKept) defaultPicture = imageAvatar->sprite;
  defaultKept = true;
  if (imageAvatar) imageAvatar->sprite = defaultPicture;
  AlbumManager* album = AlbumManager::Instance();
  if (album && imageAvatar) album->LoadImage(*imageAvatar, index);
  onclickItem = std::move(_callBack);
}

}  // namespace glimmora
