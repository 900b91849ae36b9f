#include "game/album/AlbumPanel.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/Button.h"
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
  SpawnNewItems();
}

void AlbumPanel::SpawnNewItems() {
  if (!_dataAlbum) return;
  const int count = static_cast<int>(_dataAlbum->dataItemsAlbum.size());
  for (; countSpawnItem < count; ++countSpawnItem) {
    if (!_dataAlbum->dataItemsAlbum[static_cast<std::size_t>(countSpawnItem)].dataItems.empty()) {
      SpawnNewItemByIndex(countSpawnItem);
    }
  }
  if (buttonCreateNew) buttonCreateNew->GetNode().SetAsFirstSibling();
}

void AlbumPanel::SpawnNewItemByIndex(int index) {
  if (!_content || !_itemAlbum || !_dataAlbum) return;
  ItemAlbum* tile = _itemAlbum->Instantiate(*_content).GetComponent<ItemAlbum>();
  if (!tile) return;
  const DataItemAlbum& entry = _dataAlbum->dataItemsAlbum[static_cast<std::size_t>(index)];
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
  tile->GetNode().SetAsFirstSibling();
}

}  // namespace glimmora
