/*
 * Builds a small tree of shown, hidden, nested and destroyed elements under one OnOffUI and
 * toggles it twice. Each toggle applies turnOn to the elements and then flips it, so the next call
 * does the opposite.
 */
#include "game/effects/OnOffUI.h"

#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "game/effects/OnOffElement.h"

namespace glimmora {
namespace {

TEST(OnOffUI, SwitchesEveryElementBelowItHiddenOnesIncluded) {
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};
  Node& group = tree.CreateNode("group");
  Node& shown = group.CreateChild("shown");
  shown.AddComponent<OnOffElement>();
  Node& hidden = group.CreateChild("hidden");
  hidden.AddComponent<OnOffElement>();
  hidden.SetActive(false);
  Node& holder = group.CreateChild("holder");
  // Keeps nested out of sight although its own flag is on, so finding it takes a search that
  // enters inactive nodes.
  holder.SetActive(false);
  Node& nested = holder.CreateChild("nested");
  nested.AddComponent<OnOffElement>();
  Node& other = group.CreateChild("other");  // not part of the group
  Node& gone = group.CreateChild("gone");
  gone.AddComponent<OnOffElement>();
  // Added after the children, as the count is checked straight away. The four are shown, hidden,
  // nested and gone; holder and other carry no OnOffElement.
  OnOffUI& onOff = group.AddComponent<OnOffUI>();
  onOff.turnOn = true;
  EXPECT_EQ(onOff.elements.size(), 4u);

  gone.Destroy();
  driver.Frames(1);  // a destroyed element is skipped
  onOff.TurnOnOffElement();
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_TRUE(hidden.ActiveSelf());
  // ActiveSelf is the node's own flag, so it can be true below an inactive holder. nested started
  // out active, so it is the second toggle that proves it is reached.
  EXPECT_TRUE(nested.ActiveSelf());
  EXPECT_FALSE(holder.ActiveSelf());
  EXPECT_FALSE(onOff.turnOn);

  onOff.TurnOnOffElement();
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_FALSE(hidden.ActiveSelf());
  EXPECT_FALSE(nested.ActiveSelf());
  EXPECT_TRUE(other.ActiveSelf());
  EXPECT_TRUE(onOff.turnOn);
}

}  // namespace
}  // namespace glimmora
