#pragma once
// The album screen: the saved avatars as a scrolling grid of tiles, newest first, headed by the
// create-new button. A tile opens the entry popup. Tiles exist only for the rows on screen
// (RecyclingGrid), so an album of any size opens as fast as a short one.
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Component.h"

namespace glimmora {

class ArchiveAvatarPanel;
class Button;
class RecyclingGrid;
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
  RecyclingGrid* tiles = nullptr;  // on `_content`: the tiles of the rows on screen
  DataAlbum* _dataAlbum = nullptr;
  // How many album indices have been taken into the grid (or skipped as deleted) so far.
  int countSpawnItem = 0;

  // Binds the screen to the album and takes in every entry; once, at start.
  void LoadData();
  // Takes in the entries saved since the last call; each time the screen shows.
  void SpawnNewItems();
  // Adds entry `index` to the grid, as its newest tile.
  void SpawnNewItemByIndex(int index);
  // Takes a deleted entry's tile out of the grid.
  void RemoveItemByIndex(int index);

 protected:
  void OnCreate() override;
  void OnShow() override { SpawnNewItems(); }

 private:
  void BindTile(Node& cell, int item);

  std::vector<int> shownEntries;  // the album indices with a tile, oldest first
};

}  // namespace glimmora
