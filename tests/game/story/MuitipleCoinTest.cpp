// The multiplier bar's zones: which multiplier and which label a pointer position gives.
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"
#include "game/story/MuitipleCoin.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

// Checks how the bar turns the pointer's x into a multiplier, a label and an offer. The distance
// from the centre picks the multiplier, from 5 down to 2, and the side picks the label: 0 in the
// middle, 1 to 3 to the right, 4 to 6 to the left. SetValueCoin reads the pointer, stores the
// offer and colours the label of the zone, so a test moves the pointer first and then calls it.
class MuitipleCoinTest : public testkit::GameTest {
 protected:
  MuitipleCoinTest() {
    Tree::BuildScope building(*tree);
    Node& node = tree->CreateNode("MuitipleCoin");
    bar = &node.AddComponent<MuitipleCoin>();
    // Only the right-hand edges exist, in rising order; the left side mirrors them.
    for (const float edge : {90.0f, 200.0f, 320.0f}) {
      Node& marker = node.CreateChild("bounder");
      marker.localPosition = {edge, 0, 0};
      bar->listBounderXReward.push_back(&marker);
    }
    // One label for the middle and three for each side: 1 + 2 × 3 = 7.
    for (int i = 0; i < 7; ++i) bar->listTextXReward.push_back(&node.CreateChild("textX").AddComponent<UiText>());
    point = &node.CreateChild("point");
    bar->point = point;
    node.SetActive(false);
  }

  MuitipleCoin* bar = nullptr;
  Node* point = nullptr;
};

TEST_F(MuitipleCoinTest, ZonesPayFiveInTheMiddleDownToTwoAtTheEnds) {
  struct Case {
    float x;
    int multiple;
    int label;
  };
  const Case cases[] = {
      {0, 5, 0},     {90, 5, 0},    {-90, 5, 0},    // on the first edge: still the middle
      {90.5f, 4, 1}, {-90.5f, 4, 4},                // just beyond it: the ×4 label of that side
      {200, 4, 1},   {250, 3, 2},   {-250, 3, 5},
      {320, 3, 2},   {321, 2, 3},   {-400, 2, 6},   // beyond the last edge on the left: label 6
  };
  for (const Case& c : cases) {
    const MuitipleCoin::Zone zone = bar->ZoneAt(c.x);
    EXPECT_EQ(zone.multiple, c.multiple) << "x " << c.x;
    EXPECT_EQ(zone.index, c.label) << "x " << c.x;
  }
}

TEST_F(MuitipleCoinTest, TheOfferIsTheZoneTimesTheLevelsGems) {
  bar->SetDefaultCoin(50);
  point->localPosition = {0, 0, 0};
  bar->SetValueCoin();
  EXPECT_EQ(bar->coinReward, 250);
  // Beyond the last edge at 320, so 2 × 50 = 100.
  point->localPosition = {-430, 0, 0};
  bar->SetValueCoin();
  EXPECT_EQ(bar->coinReward, 100);
}

TEST_F(MuitipleCoinTest, OnlyTheZoneUnderThePointerIsHighlighted) {
  bar->colorXDefaut = {1, 1, 1, 1};
  bar->colorXReward = {1, 0.8f, 0, 1};
  point->localPosition = {250, 0, 0};
  bar->SetValueCoin();
  // The first position lit label 2; this one must light label 5 and give label 2 its default
  // colour back.
  point->localPosition = {-250, 0, 0};
  bar->SetValueCoin();
  for (int i = 0; i < 7; ++i) {
    // Comparing green is enough, as it is 0.8 in the reward colour and 1 in the default.
    const Color expected = i == 5 ? bar->colorXReward : bar->colorXDefaut;
    EXPECT_EQ(bar->listTextXReward[static_cast<std::size_t>(i)]->color.g, expected.g) << "label " << i;
  }
}

}  // namespace
}  // namespace glimmora
