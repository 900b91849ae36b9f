/*
 * Runs the profile popup: the name field, the current picture and a grid of album choices. The
 * choice is kept in DataUser as an album index, with -1 for the default picture, and a tap stores
 * it at once, while the name is stored when the popup has closed. Grid items count from the newest
 * entry, so countSpawnItem is needed to turn an item into an album index. oldAvatarClick remembers
 * the cell to unlight when the choice changes.
 */
#include "game/home/InforPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiImage.h"
#include "game/album/AlbumManager.h"
#include "game/core/RxManager.h"
#include "game/core/UIManager.h"
#include "game/home/DataUser.h"
#include "game/home/ItemAvatar.h"

namespace glimmora {

void InforPanel::OnCreate() {
  if (choices) {
    choices->makeCell = [this](Node& content) -> Node& { return _itemAvatar->Instantiate(content); };
    choices->bindCell = [this](Node& cell, int item) { BindChoice(cell, item); };
  }
  // Comes after the grid callbacks are set, because it sets the item count and the grid may then
  // ask for cells.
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
  // An unchanged count leaves the grid as it is, so reopening the popup without new avatars costs
  // nothing here.
  if (countSpawnItem == count) return;
  countSpawnItem = count;
  if (choices) choices->SetCount(count);
}

void InforPanel::SpawnNewItemByIndex(int index) {
  countSpawnItem = index + 1;
  if (choices) choices->SetCount(countSpawnItem);
}

void InforPanel::BindChoice(Node& cell, int item) {
  ItemAvatar* choice = cell.GetComponent<ItemAvatar>();
  if (!choice) return;
  // Reverses the order: with a count of 5, item 0 is index 4 and item 4 is index 0.
  const int index = countSpawnItem - 1 - item;
  if (oldAvatarClick == choice) oldAvatarClick = nullptr;  // the cell now offers another index
  choice->SetData(index);
  // SetData has already lit this cell; it is remembered so that the next choice can unlight it.
  if (index == DataUser::INDEX_AVATAR()) oldAvatarClick = choice;
  choice->onclickItem = [this, choice] { Choose(*choice); };
}

void InforPanel::Choose(ItemAvatar& item) {
  if (_rimClickDefault) _rimClickDefault->SetActive(false);
  if (oldAvatarClick) oldAvatarClick->ActiveRimClick(false);
  oldAvatarClick = &item;
  if (_curAvatar && item.imageAvatar) _curAvatar->sprite = item.imageAvatar->sprite;
  DataUser::INDEX_AVATAR(item.index);
  // Lit last, after the old cell was unlit: on a second tap both are the same cell, which must end
  // up lit.
  item.ActiveRimClick(true);
}

void InforPanel::ChooseDefault() {
  if (_curAvatar) _curAvatar->sprite = _avatarDefault;
  if (_rimClickDefault) _rimClickDefault->SetActive(true);
  if (oldAvatarClick) oldAvatarClick->ActiveRimClick(false);
  DataUser::INDEX_AVATAR(-1);
}

void InforPanel::OnExitDone() {
  // Stored before the publish, so that a listener reading the name gets the new one.
  if (inputField) DataUser::NAME_PLAYER(inputField->Text());
  RxManager::UpdateHomeUI.Publish(true);
}

}  // namespace glimmora
