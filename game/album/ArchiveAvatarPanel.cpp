/*
 * Runs the popup for one album entry. Show points it at a tile and its data, the buttons act on
 * those, and OnExitDone finishes the work: it either has the deleted tile removed or stores the
 * edited name, then saves the album. The `deleted` flag, cleared by each Show, carries the choice
 * from the delete button to that last step.
 */
#include "game/album/ArchiveAvatarPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/album/AlbumManager.h"
#include "game/album/ItemAlbum.h"
#include "game/album/PicturePreview.h"
#include "game/album/TakePhoto.h"
#include "game/core/RxManager.h"
#include "game/core/UIManager.h"

namespace glimmora {

void ArchiveAvatarPanel::OnCreate() {
  if (buttonExit) buttonExit->AddListener([this] { OnExit(); });
  if (buttonApplyAvatar) {
    buttonApplyAvatar->AddListener([this] {
      OnExit();
      if (curDataItemAlbum) RxManager::SaveAvatar.Publish(*curDataItemAlbum);
      if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
    });
  }
  if (buttonSaveAvatar) buttonSaveAvatar->AddListener([this] { ExportPicture(); });
  if (buttonDelete) {
    buttonDelete->AddListener([this] {
      OnExit();
      if (!curItem) return;
      // Makes OnExitDone skip the name, so the text in the input field is not written into the
      // deleted entry.
      deleted = true;
      if (AlbumManager* album = AlbumManager::Instance()) album->DeleteItemAlbum(curItem->index);
      // The popup still shows the tile's picture while it closes: the tile goes once it has.
      curItem->GetNode().SetActive(false);
    });
  }
}

void ArchiveAvatarPanel::Show(ItemAlbum& _itemClick, const Sprite* _sprite, DataItemAlbum& _dataItemAlbum) {
  GetNode().SetActive(true);
  curItem = &_itemClick;
  curDataItemAlbum = &_dataItemAlbum;
  deleted = false;
  if (imageAvatar) {
    imageAvatar->sprite = _sprite;
    // The picture exported is the tile's own preview.
    const PicturePreview* tilePicture = _itemClick.imageAvatar ? _itemClick.imageAvatar->GetNode().GetComponent<PicturePreview>() : nullptr;
    // A copy of the pixels, so the export does not depend on what the tile shows later. A tile
    // whose preview has not loaded gives an empty picture, which ExportPicture ignores.
    exportPicture = tilePicture && tilePicture->Picture() ? *tilePicture->Picture() : Image{};
  }
  if (inputField) inputField->SetText(_dataItemAlbum.nameItem);
}

void ArchiveAvatarPanel::ExportPicture() {
  if (exportPicture.width == 0) return;
  // The routine gets its own copy, so pressing save again exports the same picture once more.
  StartRoutine(TakePhoto::SaveToGallery(exportPicture));
}

void ArchiveAvatarPanel::OnExitDone() {
  if (imageAvatar) imageAvatar->sprite = nullptr;  // it belongs to the tile
  if (deleted) {
    // The index is read from the tile, so curItem is cleared only after the callback.
    if (curItem && onDeleted) onDeleted(curItem->index);
    curItem = nullptr;
  } else if (curDataItemAlbum && inputField) {
    curDataItemAlbum->nameItem = inputField->Text();
    if (curItem && curItem->nameItem) curItem->nameItem->text = inputField->Text();
  }
  if (AlbumManager* album = AlbumManager::Instance()) album->SaveData();
}

}  // namespace glimmora
