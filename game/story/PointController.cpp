/*
 * Scores a duel and plays the score show. SetData zeroes the totals, fills one three-entry list
 * per side and starts CorEffect, which walks those lists by group index, so both must be complete
 * before it starts. For a group, SpawnSpark places a spark on either side, FlySpark moves it to
 * the label and FakeUpdatePoint adds the group's points to pointCharacter or pointBot. After the
 * last group the two totals go to UIManager::ShowReward with the outfit. OnHide clears sparks and
 * labels, while the totals stay until the next SetData.
 */
#include "game/story/PointController.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Tree.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/avatar/DataItemManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/core/AudioManager.h"
#include "game/story/GroupPartsPoint.h"
#include "game/avatar/ItemRecommendController.h"

namespace glimmora {

// The result is used directly as an index into the group sums: glasses gives 0, hair 1 and shirt
// 2. A caller must test for -1 before indexing.
int PointController::GroupOf(TypeItem typeItem) {
  const SlotGroup* groups[] = {&Group1, &Group2, &Group3};
  for (int g = 0; g < kGroupCount; ++g) {
    if (std::find(groups[g]->begin(), groups[g]->end(), typeItem) != groups[g]->end()) return g;
  }
  return -1;
}

void PointController::CaculatePoint(int point, std::vector<int>& ListPointGroup) {
  // Above 75 the floor is 25, as designed; a smaller score lowers it to a third, so no range is
  // ever empty and the three parts always add up to `point`.
  const int floor = std::clamp(point / 3, 0, 25);
  // For 125 the floor is 25, so a is drawn from 25 up to 75. With a = 40, b is drawn from 25 up to
  // 60, and b = 50 leaves 35. Holding back two floors here and one in the next draw keeps the last
  // part from falling below the floor.
  const int a = Random::Range(floor, point - 2 * floor);
  const int b = Random::Range(floor, point - a - floor);
  ListPointGroup.push_back(a);
  ListPointGroup.push_back(b);
  ListPointGroup.push_back(point - a - b);
}

void PointController::CaculatePoint(const Outfit& dataItems, const std::vector<TypePoint>& typePointTopic,
                                    std::vector<int>& ListPointGroup) {
  // Without a catalog no piece finds a record, so the three sums stay 0; without the
  // recommendations the plain multiplier applies.
  const DataItemManager* catalog = DataItemManager::Instance();
  const ItemRecommendController* recommend = ItemRecommendController::Instance();
  CaculatePoint(
      dataItems, typePointTopic, ListPointGroup,
      [catalog](TypeItem typeItem, int idItem) { return catalog ? catalog->GetDataItem(typeItem, idItem) : nullptr; },
      [recommend](TypeItem typeItem, int idItem) { return recommend && recommend->CheckItemIsRecommend(typeItem, idItem); });
}

void PointController::CaculatePoint(const Outfit& dataItems, const std::vector<TypePoint>& typePointTopic,
                                    std::vector<int>& ListPointGroup, const ItemRecords& records,
                                    const Recommends& isRecommended) {
  std::array<int, kGroupCount> sums{};
  for (const DataItemCharacter& piece : dataItems) {
    const int group = GroupOf(piece.typeItem);
    if (group < 0) continue;  // these slots never score
    // A negative id is not looked up and ends like a missing record: one log line and no points.
    const SO_DataItem* record = piece.idItem >= 0 ? records(piece.typeItem, piece.idItem) : nullptr;
    float total = 0;
    bool complete = record != nullptr;
    for (std::size_t i = 0; complete && i < typePointTopic.size(); ++i) {
      // One topic category without a value drops the whole piece, including what earlier
      // categories had already added. An empty topic list leaves the piece complete with a total
      // of 0.
      const float* point = record->FindPoint(typePointTopic[i]);
      complete = point != nullptr;
      if (complete) total += *point;
    }
    if (!complete) {
      Log::Info(kNoDataLine);
      continue;
    }
    const float multiplier = isRecommended(piece.typeItem, piece.idItem) ? kMultiplierRecommend : kMultiplier;
    // The fraction is cut off per piece, before summing: a total of 7 gives 10 (from 10.5), or 12
    // (from 12.6) when recommended, so two plain pieces of 7 add 20, not 21.
    sums[static_cast<std::size_t>(group)] += static_cast<int>(total * multiplier);
  }
  // The sums are appended, so a caller that reuses a list has to clear it first, as SetData does.
  ListPointGroup.insert(ListPointGroup.end(), sums.begin(), sums.end());
}

void PointController::SetData(OutfitRef dataItemCharacter, int pointBot_, std::vector<TypePoint> typePointTopic) {
  ListPointGroupCharacter.clear();
  ListPointGroupBot.clear();
  pointCharacter = pointBot = 0;
  ShowPoint(textPointCharacter, 0);
  ShowPoint(textPointBot, 0);
  if (DataGem::STAR() < kFirstDuelsStars) {
    CaculatePoint(kFirstDuelsPoint, ListPointGroupCharacter);
  } else if (dataItemCharacter) {
    CaculatePoint(*dataItemCharacter, typePointTopic, ListPointGroupCharacter);
  }
  ListPointGroupCharacter.resize(kGroupCount);  // no outfit: nothing scored
  CaculatePoint(pointBot_, ListPointGroupBot);
  // The fixed routine name lets a second SetData replace the running show instead of having two
  // walk the same lists.
  StopRoutine("CorEffect");
  StartRoutine(CorEffect(std::move(dataItemCharacter)), "CorEffect");
}

// The spark becomes a sibling of this node, not a child, so OnHide has to destroy it through its
// id in `sparks`.
NodeId PointController::SpawnSpark(GroupPartsPoint* places, int index) {
  Node* place = places ? places->GetPosByIndex(index) : nullptr;
  Node* parent = GetNode().Parent();
  if (!effectPoint || !place || !parent) return {};
  Node& spark = effectPoint->Instantiate(*parent);
  spark.SetWorldPosition(place->WorldPosition());
  spark.SetAsLastSibling();
  sparks.push_back(spark.Id());
  return spark.Id();
}

void PointController::FlySpark(NodeId sparkId, UiText* label, int offSet, bool isCharacter) {
  // The spark is looked up again by id because timeSpawn has passed since it was spawned and
  // OnHide may have destroyed it.
  Node* spark = GetTree().Resolve(sparkId);
  if (!spark || !label) {
    // Without a spark the group still counts, so the totals come out right.
    StartRoutine(FakeUpdatePoint(label, offSet, isCharacter));
    return;
  }
  DoMove(*spark, label->GetNode().WorldPosition(), timeMoveEffect).OnComplete([this, spark, label, offSet, isCharacter] {
    spark->Destroy();
    // A spark that lands after the screen was hidden must not start a count-up, which would write
    // over the label that OnHide set to 0.
    if (Visible()) StartRoutine(FakeUpdatePoint(label, offSet, isCharacter));
  });
}

// With the default times a group takes 0.5 + 1 + 0.75 = 2.25 s, so the result screen is asked for
// after about 7.75 s. The outfit is held by the routine through the waits and handed on at the
// end.
Routine PointController::CorEffect(OutfitRef dataItemCharacter) {
  for (std::size_t i = 0; i < kGroupCount; ++i) {
    sparks.clear();
    const NodeId sparkCharacter = SpawnSpark(GroupPartsPointCharacter, static_cast<int>(i));
    const NodeId sparkBot = SpawnSpark(GroupPartsPointBot, static_cast<int>(i));
    co_await WaitSeconds{timeSpawn};
    FlySpark(sparkCharacter, textPointCharacter, ListPointGroupCharacter[i], true);
    FlySpark(sparkBot, textPointBot, ListPointGroupBot[i], false);
    co_await WaitSeconds{timeMoveEffect + timeUpdatePoint};
  }
  co_await WaitSeconds{1};
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowReward(static_cast<float>(pointCharacter), static_cast<float>(pointBot), std::move(dataItemCharacter));
  }
}

Routine PointController::FakeUpdatePoint(UiText* textPoint, int offSet, bool isCharacter) {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlaySoundEffect(StaticField::so_DataSound().SFX_Score);
    audio->Vibrate();
  }
  // The reference picks the side's total. It is written once, after the loop, so until then the
  // label runs ahead of the total.
  int& total = isCharacter ? pointCharacter : pointBot;
  const int start = total;
  const int target = start + offSet;
  // A group of one point takes one step over the whole count time instead of dividing by zero.
  const double stepDelay = timeUpdatePoint / std::max(offSet - 1, 1);
  const double begin = GetTree().time.time;
  int cur = start;
  while (cur < target) {
    // One step at once, then one per step delay; a long frame shows every step it covered.
    const int due = start + 1 + static_cast<int>((GetTree().time.time - begin) / stepDelay);
    const int shown = std::min(due, target);
    if (shown != cur) {
      cur = shown;
      ShowPoint(textPoint, cur);
    }
    if (cur < target) co_await WaitNextFrame{};
  }
  total = target;
  ShowPoint(textPoint, target);
}

void PointController::ShowPoint(UiText* textPoint, int point) {
  if (!textPoint) return;
  char digits[16];
  // Sixteen characters hold any 32-bit int with its sign. to_chars writes no terminator, so the
  // text's length comes from the returned end pointer.
  const auto end = std::to_chars(digits, digits + sizeof digits, point).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  // Only a new number is written, so an unchanged label is never shaped again.
  if (textPoint->text != text) textPoint->text.assign(text);
}

void PointController::OnHide() {
  // Sparks that have already landed no longer resolve and are skipped.
  for (NodeId id : sparks) {
    if (Node* spark = GetTree().Resolve(id)) spark->Destroy();
  }
  sparks.clear();
  ShowPoint(textPointCharacter, 0);
  ShowPoint(textPointBot, 0);
}

}  // namespace glimmora
