#include "game/home/InforPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/core/RxManager.h"
#include "game/core/UIManager.h"
#include "game/home/DataUser.h"
#include "game/home/ItemAvatar.h"

namespace glimmora {

void InforPanel::OnCreate() {
  LoadData();
  if (buttonX) buttonX->AddListener([this] { OnExit(); });
  if (_itemDefault) _itemDefault->AddListener([this] { ChooseDefault(); });
  if (buttonNew) {
    buttonNew->AddListener([this] {
      OnExit();
      if (UIManager* ui = UIManager::Instance()) ui->StartCreateAvatar();
    });
  }
}

void InforPanel::LoadData() {
  const int chosen = DataUser::INDEX_AVATAR();
  if (chosen == -1) {
    if (_curAvatar) _curAvatar->sprite = _avatarDefault;
    if (_rimClickDefault) _rimClickDefault->SetActive(true);
  } else if (AlbumManager* album = AlbumManager::Instance(); album && _curAvatar) {
    album->LoadImage(*_curAvatar, chosen);
  }
  if (inputField) inputField->SetText(DataUser::NAME_PLAYER());
  SpawnNewItems();
}

void InforPanel::OnPopupShown() {
  // The name may have been edited on the home screen since the popup last showed; closing
  // stores the field, so it must show the current name.
  if (inputField) inputField->SetText(DataUser::NAME_PLAYER());
  SpawnNewItems();
}

void InforPanel::SpawnNewItems() {
  const AlbumManager* album = AlbumManager::Instance();
  const int count = album ? album->countItemAlbum : 0;
  while (countSpawnItem < count) SpawnNewItemByIndex(countSpawnItem);
  if (buttonNew) buttonNew->GetNode().SetAsFirstSibling();
}

void InforPanel::SpawnNewItemByIndex(int index) {
  ++countSpawnItem;
  if (!_content || !_itemAvatar) return;
  ItemAvatar* item = _itemAvatar->Instantiate(*_content).GetComponent<ItemAvatar>();
  if (!item) return;
  item->SetData(index);
  if (index == DataUser::INDEX_AVATAR()) oldAvatarClick = item;
  item->onclickItem = [this, item] { Choose(*item); };
  item->GetNode().SetAsFirstSibling();
}

void InforPanel::Choose(ItemAvatar& item) {
  if (_rimClickDefault) _rimClickDefault->SetActive(false);
  if (oldAvatarClick) oldAvatarClick->ActiveRimClick(false);
  oldAvatarClick = &item;
  if (_curAvatar && item.imageAvatar) _curAvatar->sprite = item.imageAvatar->sprite;
  DataUser::INDEX_AVATAR(item.index);
  item.ActiveRimClick(true);
}

void InforPanel::ChooseDefault() {
  if (_curAvatar) _curAvatar->sprite = _avatarDefault;
  if (_rimClickDefault) _rimClickDefault->SetActive(true);
  if (oldAvatarClick) oldAvatarClick->ActiveRimClick(false);
  DataUser::INDEX_AVATAR(-1);
}

void InforPanel::OnExitDone() {
  if (inputField) DataUser::NAME_PLAYER(inputField->Text());
  RxManager::UpdateHomeUI.Publish(true);
}

}  // namespace glimmora
