#pragma once
// The player profile popup: rename yourself, pick a profile picture among the previews of the
// saved avatars (or the default picture), or start a new avatar. The name is stored and the
// home screen refreshed when it closes.
#include "engine/core/Prefab.h"
#include "game/core/Popup.h"

namespace glimmora {

class Button;
class ItemAvatar;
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
  TextInput* inputField = nullptr;
  ItemAvatar* oldAvatarClick = nullptr;
  int countSpawnItem = 0;

  void LoadData();
  void SpawnNewItems();
  void SpawnNewItemByIndex(int index);

 protected:
  void OnCreate() override;
  void OnPopupShown() override;
  void OnExitDone() override;

 private:
  void ChooseDefault();
  void Choose(ItemAvatar& item);
};

}  // namespace glimmora
