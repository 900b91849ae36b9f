#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace glimmora {
namespace {

class Animating : public ::testing::Test {
 protected:
  Animating() {
    state.SetData(data);
    keep.push_back(state.events.Subscribe([this](const AnimationEvent& e) { heard.emplace_back(e.name); }));
    keep.push_back(state.completions.Subscribe(
        [this](const AnimationComplete& c) { heard.push_back("complete:" + std::string(c.animation)); }));
  }

  std::shared_ptr<const SkeletonData> data = skeletontest::SmallSkeleton();
  Skeleton skeleton{data};
  AnimationState state;
  std::vector<std::string> heard;
  std::vector<Subscription> keep;
};

struct PoseCase {
  bool loop;
  float advance;
  float rotation, x, alpha;
  bool hatShown;
};

TEST_F(Animating, TimelinesPoseBonesSlotsAndAttachmentsAtTheirTimes) {
  const PoseCase cases[] = {
      {true, 0, 90, 10, 1, true},          // the first keys
      {true, 0.25f, 112.5f, 10, 0.75f, true},  // eased rotation and colour, stepped move held
      {true, 0.5f, 135, 14, 0.5f, false},   // the move's next key; the hat is taken off
      {true, 1.25f, 112.5f, 10, 0.75f, true},  // wrapped into the second loop
      {false, 1.25f, 180, 14, 0, false},    // a one-shot holds its end
  };
  skeleton.SetSkin(*data->FindSkin("hat/hat_1"));
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " at " << c.advance);
    skeleton.SetToSetupPose();
    state.SetAnimation(0, "wave", c.loop);
    state.Update(c.advance);
    state.Apply(skeleton);
    const Bone& body = *skeleton.FindBone("body");
    EXPECT_NEAR(body.rotation, c.rotation, 1e-3);
    EXPECT_NEAR(body.x, c.x, 1e-5);
    EXPECT_NEAR(skeleton.FindSlot("hat")->color.a, c.alpha, 1e-5);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment != nullptr, c.hatShown);
  }
}

TEST_F(Animating, EventsFireOncePerKeyAndLoopWhateverTheStepAndCarryTheirPayload) {
  std::vector<AnimationEvent> payloads;
  keep.push_back(state.events.Subscribe([&](const AnimationEvent& e) {
    if (e.name == "fly") payloads.push_back(e);
  }));
  state.SetAnimation(2, "wave", true);
  for (int frame = 0; frame < 110; ++frame) state.Update(1 / 60.0f);  // 1.83 s
  const std::vector<std::string> twoLoops{"fly", "tick", "complete:wave", "fly", "tick"};
  EXPECT_EQ(heard, twoLoops);
  ASSERT_FALSE(payloads.empty());
  EXPECT_EQ(payloads[0].trackIndex, 2);
  EXPECT_EQ(payloads[0].animation, "wave");
  EXPECT_EQ(payloads[0].intValue, 7);
  EXPECT_FLOAT_EQ(payloads[0].floatValue, 0.5f);
  EXPECT_EQ(payloads[0].stringValue, "lid");

  heard.clear();
  state.SetAnimation(2, "wave", true);
  state.Update(110 / 60.0f);  // the same time in one step
  EXPECT_EQ(heard, twoLoops);

  heard.clear();
  state.SetAnimation(2, "wave", true);
  state.Update(3.5f);  // a long pause: every loop it spanned still counts
  EXPECT_EQ(heard, (std::vector<std::string>{"fly", "tick", "complete:wave", "fly", "tick", "complete:wave", "fly",
                                             "tick", "complete:wave", "fly"}));

  heard.clear();
  state.SetAnimation(2, "wave", true);
  state.Update(1);  // a step that stops exactly on the loop's end leaves it to the next step
  EXPECT_EQ(heard, (std::vector<std::string>{"fly", "tick"}));
  state.Update(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"fly", "tick", "complete:wave"}));
}

TEST_F(Animating, OneShotEndsOnceAndListenersMayChangeTheStateWhileTold) {
  keep.push_back(state.completions.Subscribe([this](const AnimationComplete& c) {
    if (c.animation == "open") state.SetAnimation(0, "wave", true);
  }));
  state.SetAnimation(0, "open", false);
  state.Update(0.3f);
  state.Update(0.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "end", "complete:open"}));
  ASSERT_TRUE(state.Current(0));
  EXPECT_EQ(state.Current(0)->animation->name, "wave");
  EXPECT_EQ(state.Current(0)->time, 0);
}

TEST_F(Animating, QueuedAnimationTakesOverWhenTheOneBeforeCompletes) {
  state.SetAnimation(0, "open", false);
  state.AddAnimation(0, "wave", true, 0);
  state.Update(0.4f);
  EXPECT_EQ(state.Current(0)->animation->name, "open");
  state.Update(0.4f);  // open ends at 0.5; wave plays the remaining 0.3 s in the same step
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "end", "complete:open", "fly"}));
  EXPECT_EQ(state.Current(0)->animation->name, "wave");
  EXPECT_NEAR(state.Current(0)->time, 0.3, 1e-6);

  // Behind a loop: at the end of the loop under way, then after its delay.
  state.AddAnimation(0, "open", false, 0.25f);
  heard.clear();
  state.Update(0.8f);
  EXPECT_EQ(state.Current(0)->animation->name, "open");
  EXPECT_NEAR(state.Current(0)->time, -0.15, 1e-6);
  state.Update(0.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{"tick", "complete:wave", "start"}));

  // Behind a one-shot that has already ended: at once.
  state.SetAnimation(1, "open", false);
  state.Update(1);
  state.AddAnimation(1, "wave", true, 0);
  state.Update(0.1f);
  EXPECT_EQ(state.Current(1)->animation->name, "wave");
  EXPECT_NEAR(state.Current(1)->time, 0.1, 1e-6);

  state.ClearTrack(1);
  EXPECT_EQ(state.Current(1), nullptr);
  LogCapture log;
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_TRUE(log.Contains("no animation 'dance'"));
}

}  // namespace
}  // namespace glimmora
