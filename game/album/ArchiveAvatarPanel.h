#pragma once
// The album entry popup: the avatar's picture and its editable name, with apply (make it the
// home avatar), save to the phone's gallery, delete and close. The name typed in is stored when
// the popup has closed, whichever button closed it.
#include <functional>

#include "engine/gfx/Image.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class ItemAlbum;
class TextInput;
class UiImage;
struct DataItemAlbum;
struct Sprite;

class ArchiveAvatarPanel : public Popup {
 public:
  Button* buttonExit = nullptr;
  Button* buttonApplyAvatar = nullptr;
  Button* buttonSaveAvatar = nullptr;
  Button* buttonDelete = nullptr;
  UiImage* imageAvatar = nullptr;
  TextInput* inputField = nullptr;
  ItemAlbum* curItem = nullptr;
  DataItemAlbum* curDataItemAlbum = nullptr;
  // Takes the deleted entry's tile out of the album grid once the popup has closed.
  std::function<void(int index)> onDeleted;

  void Show(ItemAlbum& _itemClick, const Sprite* _sprite, DataItemAlbum& _dataItemAlbum);

 protected:
  void OnCreate() override;
  void OnExitDone() override;

 private:
  void ExportPicture();
  bool deleted = false;
  Image exportPicture;  // the tile's preview, exported by the save button
};

}  // namespace glimmora
