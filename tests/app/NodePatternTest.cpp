#include "app/automation/NodePattern.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Tree.h"

namespace glimmora {
namespace {

// Root/Canvas/TopicPanel/board/card/buttonOK, beside Root/Canvas/HomePanel/buttonOK.
class NodePatterns : public ::testing::Test {
 protected:
  Tree tree;
  Node& canvas = tree.CreateNode("Canvas");
  Node& topic = canvas.CreateChild("TopicPanel");
  Node& card = topic.CreateChild("board").CreateChild("card");
  Node& deepOK = card.CreateChild("buttonOK");
  Node& home = canvas.CreateChild("HomePanel");
  Node& homeOK = home.CreateChild("buttonOK");
};

TEST_F(NodePatterns, MatchTheEndOfANodesPathWithStarForOneNameAndTwoStarsForAnyNumber) {
  const struct {
    const char* path;
    bool matches;  // against Root/Canvas/TopicPanel/board/card/buttonOK
  } cases[] = {
      {"buttonOK", true},
      {"card/buttonOK", true},
      {"*/buttonOK", true},
      {"TopicPanel/*/*/buttonOK", true},
      {"Root/Canvas/TopicPanel/board/card/buttonOK", true},
      {"button", false},
      {"TopicPanel/buttonOK", false},
      {"TopicPanel/*/buttonOK", false},
      {"*/*/*/*/*/*/buttonOK", false},  // one name more than the path holds
      {"TopicPanel/**/buttonOK", true},
      {"card/**/buttonOK", true},  // "**" may stand for no name at all
      {"**/buttonOK", true},
      {"Root/**/buttonOK", true},
      {"Root/**", true},
      {"Canvas/**/board/**/buttonOK", true},
      {"TopicPanel/**/board/buttonOK", false},
      {"HomePanel/**/buttonOK", false},
      {"buttonOK/**", true},  // the node itself, no names below
      {"Root/**/Root/**/buttonOK", false},
      {"**/TopicPanel/**/*/**/buttonOK", true},
  };
  for (const auto& c : cases) EXPECT_EQ(NodePattern(c.path).Matches(deepOK), c.matches) << c.path;
}

TEST_F(NodePatterns, FindListsMatchesInHierarchyOrderAndCountsOnlyVisibleOnesForHashN) {
  EXPECT_EQ(NodePattern("TopicPanel/**/buttonOK").FindAll(tree), (std::vector<Node*>{&deepOK}));
  EXPECT_EQ(NodePattern("Canvas/**/buttonOK").FindAll(tree), (std::vector<Node*>{&deepOK, &homeOK}));

  // Hidden matches are listed, but the first visible one is the one used.
  topic.SetActive(false);
  EXPECT_EQ(NodePattern("buttonOK").FindAll(tree), (std::vector<Node*>{&deepOK, &homeOK}));
  EXPECT_EQ(NodePattern("buttonOK").FindVisible(tree), &homeOK);
  EXPECT_EQ(NodePattern("buttonOK#2").FindVisible(tree), nullptr);

  topic.SetActive(true);
  EXPECT_EQ(NodePattern("buttonOK#2").FindVisible(tree), &homeOK);
  EXPECT_EQ(NodePattern("Canvas/**/buttonOK#1").FindVisible(tree), &deepOK);
  EXPECT_EQ(NodePattern("buttonOK#3").FindVisible(tree), nullptr);

  // A node waiting to be destroyed is no match.
  homeOK.Destroy();
  EXPECT_EQ(NodePattern("buttonOK").FindAll(tree), (std::vector<Node*>{&deepOK}));
}

}  // namespace
}  // namespace glimmora
