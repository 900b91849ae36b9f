#pragma once
// The editor's item grid: one button per piece of the active slot, pooled, sorted recommended →
// new → the rest, revealed one after another. A tap puts the piece on the avatar; a piece still
// to be paid for is previewed and offered in the buy popup, whose three ways out this grid
// hands in (pay with diamonds, watch a video, go back to the previous piece).
#include <utility>
#include <vector>

#include "engine/core/NodeId.h"
#include "engine/core/Prefab.h"
#include "game/avatar/SO_DataItem.h"
#include "game/editor/IScrollItem.h"
#include "game/editor/ScrollBase.h"

namespace glimmora {

class ButtonItem;
class ButtonNone;
class DataClockManager;
class DataItemBuy;
class DataItemManager;
class GridLayout;
class ICharacter;
class PopUpBuyItem;
struct Sprite;

class ScrollItem : public ScrollBase, public IScrollItem {
 public:
  static constexpr const char* kRevealRoutine = "FadeEffectSpawn";

  const Prefab* buttonItem = nullptr;  // authored templates
  const Prefab* buttonNone = nullptr;
  float timeDelayEffect = 0.02f;
  GridLayout* gridLayoutItem = nullptr;
  PopUpBuyItem* popUpBuyItem = nullptr;
  ICharacter* iCharacter = nullptr;  // authored: the avatar being dressed

  std::vector<ButtonItem*> ItemsInLayout;
  ButtonNone* _itemNone = nullptr;
  ButtonItem* oldButton = nullptr;

  void SpawnItem(TypeItem _typeItem, const SO_DataColor* dataColor, bool _isHaveNoneItem, int sizeSpriteItem,
                 IScrollButtonColor* holderButtonColor) override;
  void DespawnItem();
  void ResizeSpacingItem();

 protected:
  void OnCreate() override;
  void OnHide() override { DespawnItem(); }

 private:
  // What the grid keeps per item button for the life of the grid.
  struct ItemState {
    ButtonItem* button;
    const SO_DataItem* dataItem;  // none: the piece is free
    bool isShowGem;
  };
  // Where a piece stands in the grid: recommended pieces (story mode only) first, then new ones,
  // then the rest; pieces of a group by id.
  enum class PieceGroup { Recommended, New, Other };

  // Scrolls to the top, stops the reveal and returns every button to the pool.
  void ClearGrid();
  // The managers a grid build reads for each piece, looked up once per build.
  struct PieceSources {
    const DataItemManager& catalog;
    DataItemBuy* bought;
    DataClockManager* clocks;
  };

  // Fills `displayOrder` with the slot's `count` pieces, sorted by (group, id).
  void SortPieces(int count);
  // A button from the pool, hidden until the reveal, appended to the grid at scale 1.
  Node& TakeButton(const Prefab& prefab);
  void SpawnNoneButton(int chosen);
  void SpawnPieceButton(const PieceSources& sources, int id, const Sprite* icon, int sizeSpriteItem, int chosen);
  void ChooseNone();
  void Highlight(ButtonItem& button);
  // Puts piece `id` on the avatar, in the slot's first colour when it has colours.
  void WearPiece(int id);
  // Chooses piece `state`: highlighted, remembered with the slot's first colour, worn.
  void Choose(ItemState& state);
  void OnItemTap(ItemState& state);
  void WatchVideoFor(ItemState& state);
  void PutBackHighlighted();
  Routine FadeEffectSpawn(bool hasNone);
  // In story mode, until the tutorial's piece step has run: lifts the first recommended piece
  // the grid shows, other than the slot's `chosen` one, when the step's caption is typed, and
  // ends the step when it is tapped.
  void StartTutorial(int chosen);

  TypeItem typeItem = TypeItem::skin;
  const SO_DataColor* dataColor = nullptr;
  IScrollButtonColor* palette = nullptr;
  std::vector<ItemState> states;  // in display order; reserved so addresses stay put while a grid lives
  std::vector<std::pair<PieceGroup, int>> displayOrder;  // (group, id), kept for its memory
};

}  // namespace glimmora
