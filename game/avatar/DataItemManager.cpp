/*
 * Builds the item catalog in a fixed order: icons first, then one optional record per icon, then
 * the list of pieces without colours, and last a pool of item buttons. An icon's position in its
 * slot's sorted list is the piece id, and the records are indexed the same way. The icon step has
 * to come first because the record loading takes its counts from DataSprites and the pool its size
 * from maxItem.
 */
#include "game/avatar/DataItemManager.h"

#include <algorithm>
#include <map>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/ui/UiContext.h"
#include "game/core/SmartPool.h"

namespace glimmora {

void DataItemManager::Initializing() {
  LoadSprite();
  LoadDataItems();
  // When the list cannot be loaded, itemDontHaveColor keeps its empty default and
  // CheckItemDontHasColor answers false for every piece.
  if (auto dontHaveColor = AssetLoader::Main().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kItemDontHaveColorPath)) {
    itemDontHaveColor = std::move(*dontHaveColor);
  }
  SpawnMaxItem();
  DespawnMaxItem();
}

// Length before text gives numeric order only while the names share a prefix and their numbers
// have no leading zeros: hair_010 would sort after hair_99.
void DataItemManager::SortIconNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
}

void DataItemManager::LoadSprite() {
  const AssetLoader& loader = AssetLoader::Main();
  std::vector<AtlasPicture> pictures;
  // Each slot's icons by asset path ("item_icon/hair/hair_4"): one prefix per slot, so sorting
  // the paths orders them exactly as sorting the names would.
  std::array<std::vector<std::string>, kTypeItemCount> paths;
  for (int slot = 0; slot < kTypeItemCount; ++slot) {
    const std::string folder = "item_icon/" + std::string(TypeItemName(static_cast<TypeItem>(slot)));
    for (auto& [name, image] : loader.LoadAllImages(folder)) {
      paths[static_cast<std::size_t>(slot)].push_back(folder + "/" + name);
      // The path doubles as the picture's name in the atlas, which is how the region is found
      // again once the paths are sorted.
      pictures.push_back({paths[static_cast<std::size_t>(slot)].back(), std::move(image)});
    }
  }
  // One atlas for every icon: a grid of any slot draws from a page or two.
  UiContext& ui = UiContext::Main();
  icons = std::make_unique<TextureAtlas>(ui.textures, std::move(pictures));
  maxItem = 0;
  for (int slot = 0; slot < kTypeItemCount; ++slot) {
    std::vector<std::string>& slotPaths = paths[static_cast<std::size_t>(slot)];
    SortIconNames(slotPaths);
    std::vector<const Sprite*>& sprites = DataSprites[static_cast<std::size_t>(slot)];
    sprites.clear();
    for (const std::string& path : slotPaths) {
      const AtlasRegion* region = icons->Find(path);
      if (!region) continue;
      sprites.push_back(ui.AddSprite(path, Sprite{.texture = region->texture,
                                                  .uv = region->uv,
                                                  .width = static_cast<float>(region->width),
                                                  .height = static_cast<float>(region->height),
                                                  .border = {}}));
    }
    // With slots of 12, 40 and 25 icons this ends at 40, enough buttons for the fullest grid.
    maxItem = std::max(maxItem, static_cast<int>(sprites.size()));
  }
}

void DataItemManager::LoadDataItems() {
  const AssetLoader& loader = AssetLoader::Main();
  for (int slot = 0; slot < kTypeItemCount; ++slot) {
    const std::string name(TypeItemName(static_cast<TypeItem>(slot)));
    std::vector<std::optional<SO_DataItem>>& records = dataItems[static_cast<std::size_t>(slot)];
    records.clear();
    for (std::size_t id = 0; id < DataSprites[static_cast<std::size_t>(slot)].size(); ++id) {
      // A piece without a record still takes an empty place, so the index stays equal to the id.
      records.push_back(loader.LoadRecord<SO_DataItem>("SO_DATA/DataItem/" + name + "/" + name + "_" + std::to_string(id)));
    }
  }
}

// A negative id, one past the end and an empty place all give null. The pointer leads into
// dataItems, so it holds only until the records are loaded again.
const SO_DataItem* DataItemManager::GetDataItem(TypeItem typeItem, int id) const {
  const auto& records = dataItems[static_cast<std::size_t>(typeItem)];
  if (id < 0 || static_cast<std::size_t>(id) >= records.size() || !records[static_cast<std::size_t>(id)]) return nullptr;
  return &*records[static_cast<std::size_t>(id)];
}

void DataItemManager::SpawnMaxItem() {
  buttonItem = PrefabLibrary::Find(kButtonItemPath);
  if (!buttonItem) {
    Log::Error(std::string("DataItemManager: no template at ") + kButtonItemPath);
    return;
  }
  SmartPool* pool = SmartPool::Instance();
  if (!pool) return;
  const Vec3 position = GetNode().WorldPosition();
  // All buttons are spawned before DespawnMaxItem returns the first; one returned in between could
  // be handed out again, leaving the pool short of maxItem.
  for (int i = 0; i < maxItem; ++i) poolButtonItems.push_back(pool->Spawn(*buttonItem, position, {}).Id());
}

void DataItemManager::DespawnMaxItem() {
  SmartPool* pool = SmartPool::Instance();
  Tree& tree = GetNode().GetTree();
  for (const NodeId id : poolButtonItems) {
    // Buttons are remembered by id, so one that no longer resolves is passed over.
    if (Node* button = tree.Resolve(id); button && pool) pool->Despawn(*button);
  }
}

const std::vector<const Sprite*>& DataItemManager::GetListSpritesByType(TypeItem typeItem) const {
  return DataSprites[static_cast<std::size_t>(typeItem)];
}

const Sprite* DataItemManager::GetSpriteById(TypeItem typeItem, int id) const {
  return GetListSpritesByType(typeItem)[static_cast<std::size_t>(id)];
}

bool DataItemManager::CheckButtonHaveDefaultItem(TypeItem typeItem) {
  return std::find(listButtonHaveDefault.begin(), listButtonHaveDefault.end(), typeItem) !=
         listButtonHaveDefault.end();
}

// Only slot and id are compared; a colour given in the authored entry plays no part.
bool DataItemManager::CheckItemDontHasColor(TypeItem typeItem, int idIem) const {
  return std::any_of(itemDontHaveColor.data.begin(), itemDontHaveColor.data.end(), [&](const DataItemCharacter& entry) {
    return entry.typeItem == typeItem && entry.idItem == idIem;
  });
}

}  // namespace glimmora
