/*
 * Drives the album screen: it turns album entries into grid tiles and opens the popup for a
 * clicked one. LoadData hooks up the grid and popup, then takes in the stored entries;
 * SpawnNewItems, run again on later shows, adds what has been saved since. Both work on
 * shownEntries, which maps grid positions to album indices, so the grid has to be given a new
 * count whenever that list changes.
 */
#include "game/album/AlbumPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/album/ArchiveAvatarPanel.h"
#include "game/album/ItemAlbum.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {

void AlbumPanel::OnCreate() {
  if (buttonCreateNew) {
    buttonCreateNew->AddListener([] {
      if (UIManager* ui = UIManager::Instance()) ui->StartCreateAvatar();
    });
  }
  if (buttonHome) {
    buttonHome->AddListener([this] {
      GetNode().SetActive(false);
      if (UIManager* ui = UIManager::Instance()) ui->ActiveHomePanel(true);
    });
  }
  // The backgrounds and the grid are anchored to the screen's edges by the screen builder, so
  // they fit every screen shape without resizing here.
}

void AlbumPanel::LoadData() {
  AlbumManager* album = AlbumManager::Instance();
  if (!album) return;
  _dataAlbum = &album->dataAlbum;
  if (tiles) {
    // Both callbacks are in place before SpawnNewItems below gives the grid its first count.
    tiles->makeCell = [this](Node& content) -> Node& { return _itemAlbum->Instantiate(content); };
    tiles->bindCell = [this](Node& cell, int item) { BindTile(cell, item); };
  }
  if (archiveAvatarPanel) archiveAvatarPanel->onDeleted = [this](int index) { RemoveItemByIndex(index); };
  SpawnNewItems();
}

void AlbumPanel::SpawnNewItems() {
  // A show that comes before LoadData ends here with countSpawnItem still 0, so LoadData later
  // takes in the whole album.
  if (!_dataAlbum) return;
  const int count = static_cast<int>(_dataAlbum->dataItemsAlbum.size());
  const std::size_t before = shownEntries.size();
  // Emptied entries are passed over but still counted. With entries 0 to 3 and entry 1 emptied,
  // shownEntries becomes 0, 2, 3 and countSpawnItem 4, so the next call starts at entry 4.
  for (; countSpawnItem < count; ++countSpawnItem) {
    if (!_dataAlbum->dataItemsAlbum[static_cast<std::size_t>(countSpawnItem)].dataItems.empty()) {
      shownEntries.push_back(countSpawnItem);
    }
  }
  if (tiles && shownEntries.size() != before) tiles->SetCount(static_cast<int>(shownEntries.size()));
}

void AlbumPanel::SpawnNewItemByIndex(int index) {
  shownEntries.push_back(index);
  if (tiles) tiles->SetCount(static_cast<int>(shownEntries.size()));
}

void AlbumPanel::RemoveItemByIndex(int index) {
  const auto found = std::find(shownEntries.begin(), shownEntries.end(), index);
  if (found == shownEntries.end()) return;
  // Only the tile list shrinks. The other album indices stay valid because entries keep their
  // positions.
  shownEntries.erase(found);
  if (tiles) tiles->SetCount(static_cast<int>(shownEntries.size()));
}

// Item 0 is the newest entry.
void AlbumPanel::BindTile(Node& cell, int item) {
  ItemAlbum* tile = cell.GetComponent<ItemAlbum>();
  if (!tile || !_dataAlbum) return;
  // The list runs oldest first, so it is read from the back: with shownEntries 0, 2, 5, item 0
  // gives index 5 and item 2 gives index 0.
  const int index = shownEntries[shownEntries.size() - 1 - static_cast<std::size_t>(item)];
  const DataItemAlbum& entry = _dataAlbum->dataItemsAlbum[static_cast<std::size_t>(index)];
  // The click handler keeps the index and looks the entry up when clicked, since a reference taken
  // now would dangle once the vector reallocates.
  tile->SetData(index, entry.nameItem, [this, tile, index] {
    if (archiveAvatarPanel) {
      archiveAvatarPanel->Show(*tile, tile->imageAvatar ? tile->imageAvatar->sprite : nullptr,
                               _dataAlbum->dataItemsAlbum[static_cast<std::size_t>(index)]);
    }
    PrefsStore& prefs = PrefsStore::Main();
    const int opened = SaturatingAdd(prefs.GetInt(kApplyAlbumKey, 0), 1);
    prefs.SetInt(kApplyAlbumKey, opened);
    if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("Album_apply", "Album_apply", opened);
  });
}

}  // namespace glimmora
