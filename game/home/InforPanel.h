#pragma once
// The player profile popup: rename yourself, pick a profile picture among the previews of the
// saved avatars (or the default picture), or start a new avatar. The name is stored and the
// home screen refreshed when it closes. Choices exist only for the rows on screen
// (RecyclingGrid), so an album of any size opens the popup as fast as a short one.
#include "engine/core/Prefab.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class ItemAvatar;
class RecyclingGrid;
class TextInput;
class UiImage;
struct Sprite;

class InforPanel : public Popup {
 public:
  Button* buttonX = nullptr;
  Button* buttonNew = nullptr;
  Button* _itemDefault = nullptr;
  Node* _rimClickDefault = nullptr;
  const Sprite* _avatarDefault = nullptr;
  UiImage* _curAvatar = nullptr;
  Node* _content = nullptr;
  const Prefab* _itemAvatar = nullptr;  // the choice template
  RecyclingGrid* choices = nullptr;     // on `_content`: the choices of the rows on screen
  TextInput* inputField = nullptr;
  ItemAvatar* oldAvatarClick = nullptr;
  // How many album indices the grid offers (every index, deleted ones too), newest first.
  int countSpawnItem = 0;

  void LoadData();
  // Offers the album indices added since the last call.
  void SpawnNewItems();
  // Offers album index `index`, the next one, as the newest choice.
  void SpawnNewItemByIndex(int index);

 protected:
  void OnCreate() override;
  void OnPopupShown() override;
  void OnExitDone() override;

 private:
  void ChooseDefault();
  void Choose(ItemAvatar& item);
  // Item 0 is the newest index.
  void BindChoice(Node& cell, int item);
};

}  // namespace glimmora
