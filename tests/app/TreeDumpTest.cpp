/*
 * Compares the text dump of a small tree, where quotes and line breaks are escaped so that the
 * title stays on one line.
 */
#include "app/automation/TreeDump.h"

#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

TEST(TreeDump, ListsVisibleNodesWithTheirTextsAndFoldsHiddenOnes) {
  Tree tree;
  Node& home = tree.CreateNode("HomePanel");
  home.CreateChild("title").AddComponent<UiText>().text = "Say \"hi\"\nto all";
  Node& settings = tree.CreateNode("SettingsPanel");
  // The two nodes lie at different depths, so "+2 below" must count the whole subtree.
  settings.CreateChild("buttonClose").CreateChild("icon");
  settings.SetActive(false);

  EXPECT_EQ(DumpVisibleTree(tree),
            "Root\n"
            "  HomePanel\n"
            "    title \"Say \\\"hi\\\"\\nto all\"\n"
            "  SettingsPanel [hidden] (+2 below)\n");
}

}  // namespace
}  // namespace glimmora
