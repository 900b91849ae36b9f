// Scoring a duel: the random three-way split of a fixed score, and the per-piece scoring of an
// outfit by slot group, topic categories and recommended pieces.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/story/PointController.h"

namespace glimmora {
namespace {

using Points = std::vector<PointEntry>;

// Repeats the split with 200 seeds per score, since a range error might show only for some draws.
// The floors add up to the whole score at 76 (25 + 25 + 26) and at 75 (25 + 25 + 25), so just one
// split is possible there, while 40 leaves one point free over 13 + 13 + 13.
TEST(CaculatePointSplit, PartsAddUpWithinTheirRangesForEveryScore) {
  // 76 is the smallest designed score; 75 and below are split with smaller floors.
  struct Case {
    int point;
    int minFirstTwo;
    int minThird;
  };
  for (const Case c : {Case{125, 25, 26}, Case{120, 25, 26}, Case{76, 25, 26}, Case{75, 25, 25}, Case{40, 13, 13},
                       Case{1, 0, 1}, Case{0, 0, 0}}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      Random::Seed(seed);
      std::vector<int> parts{7};  // the split is appended
      PointController::CaculatePoint(c.point, parts);
      // Fatal, because the lines below index four entries.
      ASSERT_EQ(parts.size(), 4u);
      EXPECT_EQ(parts[0], 7);
      EXPECT_EQ(parts[1] + parts[2] + parts[3], c.point) << "score " << c.point;
      EXPECT_GE(parts[1], c.minFirstTwo) << "score " << c.point;
      EXPECT_GE(parts[2], c.minFirstTwo) << "score " << c.point;
      EXPECT_GE(parts[3], c.minThird) << "score " << c.point;
    }
  }
}

// The third part keeps at least 26, so the first two share at most 120 - 26 = 94. The second needs
// at least 25 of that, which leaves 25 to 94 - 25 = 69 for the first. Both ends have to turn up,
// so the test needs many seeds; they are fixed, so the result repeats.
TEST(CaculatePointSplit, ARivalOf120DrawsItsFirstTwoPartsFromTheirRanges) {
  int lowestA = 1000, highestA = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    Random::Seed(seed);
    std::vector<int> parts;
    PointController::CaculatePoint(120, parts);
    lowestA = std::min(lowestA, parts[0]);
    highestA = std::max(highestA, parts[0]);
    EXPECT_LE(parts[1], 94 - parts[0]);
  }
  EXPECT_EQ(lowestA, 25);
  EXPECT_EQ(highestA, 69);
}

// The records of a few pieces, by slot and id.
class PieceScoring : public ::testing::Test {
 protected:
  // Calls the scoring with two lookups in place of game data: one returns the record of a piece,
  // or null when there is none, and the other tells whether a piece is recommended. The returned
  // vector holds one sum per slot group.
  std::vector<int> Score(const Outfit& outfit, const std::vector<TypePoint>& topic, const Outfit& recommended = {}) {
    std::vector<int> groups;
    PointController::CaculatePoint(
        outfit, topic, groups,
        [this](TypeItem slot, int id) -> const SO_DataItem* {
          const auto found = records.find({slot, id});
          return found == records.end() ? nullptr : &found->second;
        },
        [&recommended](TypeItem slot, int id) {
          // Slot and id decide; idColor is not compared.
          return std::ranges::any_of(recommended, [&](const DataItemCharacter& r) { return r.typeItem == slot && r.idItem == id; });
        });
    return groups;
  }

  std::map<std::pair<TypeItem, int>, SO_DataItem> records{
      {{TypeItem::shirt, 3}, {.PointDictionary = Points{{TypePoint::Warm, 10}, {TypePoint::Elegant, 4}}}},
      {{TypeItem::hair, 2}, {.PointDictionary = Points{{TypePoint::Warm, 8}, {TypePoint::Elegant, 6}, {TypePoint::Sexy, 1}}}},
      {{TypeItem::glasses, 1}, {.PointDictionary = Points{{TypePoint::Warm, 5}, {TypePoint::Elegant, 5}}}},
      {{TypeItem::eyeL, 0}, {.PointDictionary = Points{{TypePoint::Warm, 3}, {TypePoint::Elegant, 2}}}},
      {{TypeItem::wings, 4}, {.PointDictionary = Points{{TypePoint::Warm, 7}}}},  // no Elegant
      {{TypeItem::skin, 1}, {.PointDictionary = Points{{TypePoint::Warm, 50}, {TypePoint::Elegant, 50}}}},
      {{TypeItem::necklace, 0}, {.PointDictionary = Points{{TypePoint::Warm, 0.7f}, {TypePoint::Elegant, 0.0f}}}},
  };
  LogCapture log;
};

TEST_F(PieceScoring, GroupsMultipliersAndTopicsOfOneToThreeCategories) {
  const std::vector<TypePoint> warmElegant{TypePoint::Warm, TypePoint::Elegant};
  struct Case {
    const char* what;
    Outfit outfit;
    std::vector<TypePoint> topic;
    Outfit recommended;
    std::vector<int> groups;
  };
  // Glasses and eyeL score in the first group, hair and necklace in the second, shirt and wings in
  // the third. A piece's sum over the topic is multiplied by 1.5, or by 1.8 when recommended, and
  // truncated: glasses 10 × 1.5 = 15 and recommended eyeL 5 × 1.8 = 9 give 24. Hair under three
  // categories gives 15 × 1.5 = 22.5, so 22, and the necklace 0.7 × 1.5 = 1.05, so 1.
  const Case cases[] = {
      {"a shirt of 10 + 4 scores 14 × 1.5 in the third group", {{TypeItem::shirt, 3, 0}}, warmElegant, {}, {0, 0, 21}},
      {"recommended: 14 × 1.8 = 25.2, truncated", {{TypeItem::shirt, 3, 0}}, warmElegant, {{TypeItem::shirt, 3, 5}}, {0, 0, 25}},
      {"recommended in another colour still counts", {{TypeItem::shirt, 3, 2}}, warmElegant, {{TypeItem::shirt, 3, -1}}, {0, 0, 25}},
      {"one category", {{TypeItem::hair, 2, 0}}, {TypePoint::Warm}, {}, {0, 12, 0}},
      {"three categories", {{TypeItem::hair, 2, 0}}, {TypePoint::Warm, TypePoint::Elegant, TypePoint::Sexy}, {}, {0, 22, 0}},
      {"a category listed twice counts twice", {{TypeItem::hair, 2, 0}}, {TypePoint::Warm, TypePoint::Warm}, {}, {0, 24, 0}},
      {"pieces of one group add up, each truncated",
       {{TypeItem::glasses, 1, 0}, {TypeItem::eyeL, 0, 0}, {TypeItem::hair, 2, 1}},
       warmElegant, {{TypeItem::eyeL, 0, 0}}, {15 + 9, 21, 0}},
      {"a map without one of the categories adds nothing", {{TypeItem::wings, 4, 0}}, warmElegant, {}, {0, 0, 0}},
      {"a slot outside every group never scores", {{TypeItem::skin, 1, 0}}, warmElegant, {}, {0, 0, 0}},
      {"an empty slot or a piece without a record adds nothing",
       {{TypeItem::shirt, -1, -1}, {TypeItem::hair, 9, 0}}, warmElegant, {}, {0, 0, 0}},
      {"a group worth exactly 1 point", {{TypeItem::necklace, 0, 0}}, warmElegant, {}, {0, 1, 0}},
      {"an empty topic scores 0 for every piece", {{TypeItem::shirt, 3, 0}}, {}, {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Score(c.outfit, c.topic, c.recommended), c.groups) << c.what;
  }
}

// The wings lack Elegant and come first in the outfit, so the shirt's 21 shows that scoring goes
// on after the failed piece. The Warm points of the wings are not added either.
TEST_F(PieceScoring, APieceThatCannotBeScoredIsLoggedAndTheRestStillScores) {
  const std::vector<int> groups =
      Score({{TypeItem::wings, 4, 0}, {TypeItem::shirt, 3, 0}}, {TypePoint::Warm, TypePoint::Elegant});
  EXPECT_EQ(groups, (std::vector<int>{0, 0, 21}));
  EXPECT_TRUE(log.Contains(PointController::kNoDataLine));
}

}  // namespace
}  // namespace glimmora
