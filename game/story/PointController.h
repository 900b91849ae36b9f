#pragma once
// The style scoring of a duel and its show on the versus screen. Each side scores three slot
// groups; for each group in turn a spark flies from the group's place on each avatar to that
// side's score label, which then counts up by the group's points. The player's groups add up
// the worn pieces' style points for the topic's categories (×1.8 for a recommended piece, else
// ×1.5); the rival's are a random three-way split of the level's fixed score. Until the player
// holds 3 stars their side is a split of 125, so the first duel is always won.
//
// The show has fixed timing: for each group, 0.5 s after the sparks appear they fly for 1 s, then
// the next group follows 1.75 s later; 1 s after the third group the result screen is asked for.
// A count-up lasts 0.75 s whatever its size (a step per 0.75 / (points − 1) s, catching up when
// frames are longer than a step), so every total is final before the next sparks arrive.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeId.h"
#include "game/avatar/DataItemCharacter.h"
#include "game/avatar/SO_DataItem.h"
#include "game/avatar/TypeItem.h"
#include "game/avatar/TypePoint.h"

namespace glimmora {

class GroupPartsPoint;
class Prefab;
class UiText;

class PointController : public Component {
 public:
  using SlotGroup = std::array<TypeItem, 4>;
  static constexpr SlotGroup Group1{TypeItem::eyeR, TypeItem::eyeL, TypeItem::facedecor, TypeItem::glasses};
  static constexpr SlotGroup Group2{TypeItem::hair, TypeItem::accessory, TypeItem::earring, TypeItem::necklace};
  static constexpr SlotGroup Group3{TypeItem::handL, TypeItem::handR, TypeItem::shirt, TypeItem::wings};
  static constexpr int kGroupCount = 3;
  static constexpr float kMultiplier = 1.5f;
  static constexpr float kMultiplierRecommend = 1.8f;
  static constexpr int kFirstDuelsPoint = 125;  // the player's total while under 3 stars
  static constexpr int kFirstDuelsStars = 3;
  static constexpr const char* kNoDataLine = "No Data";

  // Where a piece's record comes from, and whether the level recommends a piece.
  using ItemRecords = std::function<const SO_DataItem*(TypeItem typeItem, int idItem)>;
  using Recommends = std::function<bool(TypeItem typeItem, int idItem)>;

  UiText* textPointCharacter = nullptr;  // authored score labels
  UiText* textPointBot = nullptr;
  GroupPartsPoint* GroupPartsPointCharacter = nullptr;  // authored spark places
  GroupPartsPoint* GroupPartsPointBot = nullptr;
  const Prefab* effectPoint = nullptr;  // authored spark template
  std::vector<int> ListPointGroupCharacter;
  std::vector<int> ListPointGroupBot;
  int pointCharacter = 0;  // counted up so far
  int pointBot = 0;
  float timeSpawn = 0.5f;
  float timeMoveEffect = 1;
  float timeUpdatePoint = 0.75f;

  int PointCharacter() const { return pointCharacter; }
  int PointBot() const { return pointBot; }

  // Scores the player's outfit and the rival's `pointBot` for the topic, then starts the show.
  void SetData(OutfitRef dataItemCharacter, int pointBot, std::vector<TypePoint> typePointTopic);

  // Appends a random split of `point` into three parts that add up to it: the first two at
  // least 25 and the third at least 26 for any `point` above 75. A smaller score is split with
  // each part at least a third of it (rounded down), so its parts still add up.
  static void CaculatePoint(int point, std::vector<int>& ListPointGroup);
  // Appends the outfit's three group sums for the topic, each piece scored from the catalog's
  // records and the level's recommended pieces.
  static void CaculatePoint(const Outfit& dataItems, const std::vector<TypePoint>& typePointTopic,
                            std::vector<int>& ListPointGroup);
  // The same with the records and recommendations given: what tools and tests score with.
  static void CaculatePoint(const Outfit& dataItems, const std::vector<TypePoint>& typePointTopic,
                            std::vector<int>& ListPointGroup, const ItemRecords& records,
                            const Recommends& isRecommended);
  // The group (0..2) that scores slot `typeItem`, or -1 for the slots that never score.
  static int GroupOf(TypeItem typeItem);

 protected:
  // Both labels back to "0"; sparks still in flight go.
  void OnHide() override;

 private:
  Routine CorEffect(OutfitRef dataItemCharacter);
  Routine FakeUpdatePoint(UiText* textPoint, int offSet, bool isCharacter);
  // A spark at the place of group `index` on one side (none without a template or place).
  NodeId SpawnSpark(GroupPartsPoint* places, int index);
  // Flies the spark to `label`, whose count-up by `offSet` starts when it arrives (at once
  // without a spark).
  void FlySpark(NodeId spark, UiText* label, int offSet, bool isCharacter);
  static void ShowPoint(UiText* textPoint, int point);

  std::vector<NodeId> sparks;  // in flight
};

}  // namespace glimmora
