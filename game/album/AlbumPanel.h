#pragma once
// The album screen: the saved avatars as a scrolling grid of tiles, newest first, headed by the
// create-new button. A tile opens the entry popup.
#include "engine/core/Prefab.h"
#include "engine/core/Component.h"

namespace glimmora {

class ArchiveAvatarPanel;
class Button;
class RectTransform;
struct DataAlbum;

class AlbumPanel : public Component {
 public:
  static constexpr const char* kApplyAlbumKey = "Apply_ALBUM";

  Node* _content = nullptr;
  const Prefab* _itemAlbum = nullptr;  // the tile template
  Button* buttonHome = nullptr;
  Button* buttonCreateNew = nullptr;
  ArchiveAvatarPanel* archiveAvatarPanel = nullptr;
  DataAlbum* _dataAlbum = nullptr;
  int countSpawnItem = 0;

  // Binds the screen to the album and makes the tiles of every entry; once, at start.
  void LoadData();
  void SpawnNewItems();
  void SpawnNewItemByIndex(int index);

 protected:
  void OnCreate() override;
  void OnShow() override { SpawnNewItems(); }
};

}  // namespace glimmora
