#pragma once
// The item catalog: every slot's icons in catalog order (an icon's position is the piece's item
// id), the pieces without colour variants, and the item-button pool filled before the first grid
// shows. Icons are packed into one atlas at start and registered as sprites under their asset
// paths ("item_icon/hair/hair_4").
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NodeId.h"
#include "engine/core/Prefab.h"
#include "engine/gfx/TextureAtlas.h"
#include "engine/ui/Sprite.h"
#include "game/avatar/SO_DataItem.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/core/TypeItem.h"

namespace glimmora {

class DataItemManager : public SingletonDontDestroy<DataItemManager> {
 public:
  static constexpr const char* kButtonItemPath = "Prefabs/Button_Item";
  // The slots that always wear a piece: with nothing remembered, their pick is piece 0.
  static constexpr std::array listButtonHaveDefault{TypeItem::eyebrow, TypeItem::eyeL,  TypeItem::eyeR,
                                                    TypeItem::shirt,   TypeItem::mouth, TypeItem::nose,
                                                    TypeItem::skin,    TypeItem::hair};

  std::array<std::vector<const Sprite*>, kTypeItemCount> DataSprites;
  int maxItem = 0;  // the most icons of any one slot
  const Prefab* buttonItem = nullptr;
  std::vector<NodeId> poolButtonItems;
  SO_DefaultItem itemDontHaveColor;  // authored: pieces that have no colour variants

  // Loads the icons, the pieces' records and the authored lists, then fills the item-button
  // pool. Once, at start.
  void Initializing();

  // The slot's icons in id order (the same list every time).
  const std::vector<const Sprite*>& GetListSpritesByType(TypeItem typeItem) const;
  // The icon of piece `id`; `id` must be a valid position.
  const Sprite* GetSpriteById(TypeItem typeItem, int id) const;
  // The authored record of piece `id` ("SO_DATA/DataItem/<slot>/<slot>_<id>"), read once at
  // start so building a grid touches no file; none when the piece has no record (it is free).
  const SO_DataItem* GetDataItem(TypeItem typeItem, int id) const;
  static bool CheckButtonHaveDefaultItem(TypeItem typeItem);
  bool CheckItemDontHasColor(TypeItem typeItem, int idIem) const;

  // Icon names in catalog order: shorter names first, equal lengths by their text, so hair_9
  // comes before hair_10.
  static void SortIconNames(std::vector<std::string>& names);

 private:
  void LoadSprite();
  void SpawnMaxItem();
  void DespawnMaxItem();

  void LoadDataItems();

  std::unique_ptr<TextureAtlas> icons;
  std::array<std::vector<std::optional<SO_DataItem>>, kTypeItemCount> dataItems;  // by slot, then id
};

}  // namespace glimmora
