/*
 * Exercises a publish-subscribe channel whose Publish calls its subscribers before it returns, so
 * the tests can compare the recorded calls straight afterwards. Much of it concerns lifetimes:
 * subscriptions made or ended while a value is being delivered, handles that outlive their
 * subject, and subscriptions tied to a node. Only the node test needs a tree and frames.
 */
#include "engine/core/Subject.h"

#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

TEST(Subject, DeliversInSubscriptionOrderOnlyAfterSubscribing) {
  Subject<int> channel;
  std::vector<std::string> seen;
  channel.Publish(1);  // nobody listens: nothing happens
  Subscription a = channel.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
  Subscription b = channel.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
  channel.Publish(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2"}));
  a.Dispose();
  channel.Publish(3);
  EXPECT_EQ(seen.back(), "b3");
  EXPECT_EQ(channel.SubscriberCount(), 1u);
}

TEST(Subject, SubscribeUnsubscribeAndPublishDuringPublish) {
  Subject<int> channel;
  Subject<int> other;
  std::vector<std::string> seen;
  // Declared ahead of the first subscriber because its callback assigns one and disposes the other
  // through references.
  Subscription late, second;
  Subscription first = channel.Subscribe([&](int v) {
    seen.push_back("first" + std::to_string(v));
    if (v == 1) {
      late = channel.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
      second.Dispose();   // removed mid-publish: not called for this value
      other.Publish(10);  // nested publish on another channel completes inside this one
    }
  });
  second = channel.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
  Subscription o = other.Subscribe([&](int v) { seen.push_back("other" + std::to_string(v)); });

  channel.Publish(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first1", "other10"}));
  channel.Publish(2);
  // The late subscriber missed value 1, during which it was added, and gets its first call with 2.
  EXPECT_EQ(seen, (std::vector<std::string>{"first1", "other10", "first2", "late2"}));
}

TEST(Subject, SubscriberMayEndItselfAndHandlesOutliveTheSubject) {
  Subscription survivor;
  {
    Subject<int> channel;
    int calls = 0;
    // Captured by reference while still empty; by the time a value is published it holds the real
    // subscription.
    Subscription self;
    self = channel.Subscribe([&](int) {
      ++calls;
      self.Dispose();
    });
    channel.Publish(1);
    channel.Publish(2);
    EXPECT_EQ(calls, 1);
    survivor = channel.Subscribe([](int) {});
  }
  EXPECT_FALSE(survivor.Active());
  survivor.Dispose();  // the subject is gone: nothing to do, nothing breaks
}

TEST(Subject, SubscriptionKeptByANodeEndsWhenTheNodeIsDestroyed) {
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};
  Subject<int> channel;
  int calls = 0;
  Node& panel = tree.CreateNode("panel");
  // The returned reference is dropped on purpose: the node keeps this subscription going.
  channel.Subscribe(panel, [&](int) { ++calls; });
  // Adding 100 makes a failed early disposal stand out, as the total would be 101 instead of 1.
  SubscriptionRef early = channel.Subscribe(panel, [&](int) { calls += 100; });
  early.Dispose();
  channel.Publish(1);
  panel.Destroy();
  driver.Frames(1);
  channel.Publish(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(channel.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace glimmora
