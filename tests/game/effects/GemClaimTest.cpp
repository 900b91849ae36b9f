#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiSystem.h"
#include "game/avatar/DataGem.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/effects/ClaimCoinEffect.h"
#include "game/scene/GemPrefab.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/UiElement.h"

namespace glimmora {
namespace {

// The 1080×1920 canvas on a 540×960 screen (scale 0.5) with a gem box in the top right corner,
// laid out every frame as the app does. The box's icon is the current fly-in target.
class GemClaimTest : public testkit::GameTest {
 protected:
  GemClaimTest() {
    host.Attach({.ui = &ui}, {.ui = &context});
    context.AddSprite("ui/icon_gem", Sprite{});  // stands in for the baked picture
    RegisterGemPrefab();
    gm = GameManager::Instance();
    Node& canvas = tree->CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& box = testkit::AddImageElement(canvas, "boxGem", {900, 120}, {240, 90});
    counter = &testkit::AddImageElement(box, "iconGem", {5, 85}, {80, 80});
    // Pivoted at its lower left corner: the gems still land on its centre.
    counter->GetComponent<RectTransform>()->pivot = {0, 1};
    gm->curBoxGem = counter->Id();
    ui.Layout();
  }
  ~GemClaimTest() override { tree.reset(); }

  // Runs frames until `seconds` of game time, calling `eachFrame` after every one.
  void RunUntil(double seconds, const std::function<void()>& eachFrame = {}) {
    while (tree->time.time < seconds - 1e-9) {
      driver.Frames(1);
      if (eachFrame) eachFrame();
    }
  }
  // The gem counter's icon centre on screen (pixels).
  Vec3 CounterCentre() const {
    const Rect r = counter->GetComponent<RectTransform>()->LocalRect();
    return counter->WorldMatrix().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  }

  static constexpr Vec3 kGrantAt{270, 600, 0};  // pixels: the middle of the screen's lower half

  LogCapture log;
  UiContext context;
  UiSystem ui{*tree, {540, 960}};
  GameManager* gm = nullptr;
  Node* counter = nullptr;
};

float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(GemClaimTest, TenGemsAreReleasedOnTheirScheduleReportAt1_8sAndAreGone5sLater) {
  int reports = 0;
  double reportedAt = -1;
  Node& root = gm->gemTemplate->Instantiate(*counter);
  ClaimCoinEffect& effect = *root.GetComponent<ClaimCoinEffect>();
  ASSERT_EQ(effect.coinChild.size(), 10u);
  const NodeId rootId = root.Id();
  std::vector<NodeId> gems;
  for (UiImage* gem : effect.coinChild) gems.push_back(gem->GetNode().Id());
  effect.Effect([&] {
    ++reports;
    reportedAt = tree->time.time;
  });

  std::vector<double> releasedAt(gems.size(), -1);
  RunUntil(3, [&] {
    for (std::size_t k = 0; k < gems.size(); ++k) {
      if (releasedAt[k] < 0 && tree->Resolve(gems[k])->ActiveSelf()) releasedAt[k] = tree->time.time;
    }
  });
  // 0.1 s, then 0.2 s after the first, 0.19 s after the second, and so on: each in the first
  // frame at or after its time, however many frames the earlier waits were rounded up to.
  double expected = 0.1;
  for (std::size_t k = 0; k < gems.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(releasedAt[k], expected - 1e-6);
    EXPECT_LT(releasedAt[k], expected + 1.0 / 60);
    expected += 0.2 - 0.01 * static_cast<double>(k);
  }
  EXPECT_EQ(reports, 1);
  EXPECT_NEAR(reportedAt, 1.8, 1e-6);

  RunUntil(6.8 - 1.0 / 60);
  EXPECT_NE(tree->Resolve(rootId), nullptr);
  RunUntil(6.8);
  EXPECT_EQ(tree->Resolve(rootId), nullptr);
  for (NodeId gem : gems) EXPECT_EQ(tree->Resolve(gem), nullptr);  // also those that moved out
  EXPECT_EQ(counter->ChildCount(), 0);
  EXPECT_EQ(reports, 1);
}

TEST_F(GemClaimTest, NothingIsReleasedWhileGameTimeStandsStill) {
  bool reported = false;
  ClaimCoinEffect& effect = *gm->gemTemplate->Instantiate(*counter).GetComponent<ClaimCoinEffect>();
  effect.Effect([&] { reported = true; });
  auto released = [&] {
    return std::count_if(effect.coinChild.begin(), effect.coinChild.end(),
                         [](UiImage* gem) { return gem->GetNode().ActiveSelf(); });
  };

  tree->time.timeScale = 0;
  driver.Frames(300);
  EXPECT_EQ(released(), 0);
  EXPECT_FALSE(reported);

  tree->time.timeScale = 1;
  driver.Frames(6);  // 0.1 s of game time
  EXPECT_EQ(released(), 1);
}

TEST_F(GemClaimTest, AHiddenFlyInStopsWithoutReportingAndTakesItsGemsAway) {
  bool reported = false;
  const NodeId root = gm->gemTemplate->Instantiate(*counter).Id();
  tree->Resolve(root)->GetComponent<ClaimCoinEffect>()->Effect([&] { reported = true; });
  RunUntil(1);  // some gems are flying, already under the counter's icon
  ASSERT_GT(counter->ChildCount(), 1);

  counter->Parent()->SetActive(false);  // the screen with the gem box closes
  driver.Frames(1);
  EXPECT_EQ(tree->Resolve(root), nullptr);
  EXPECT_EQ(counter->ChildCount(), 0);  // nothing is left to reappear when the box shows again
  RunUntil(3);
  EXPECT_FALSE(reported);
}

TEST_F(GemClaimTest, EveryGemBurstsToItsSpotThenLandsOnTheCounterAndHidesAndTheWalletCountsUp) {
  std::vector<std::pair<std::int64_t, int>> totals;  // (frame, total) for each wallet write
  Subscription subscription =
      RxManager::UpdateGem.Subscribe([&](int total) { totals.emplace_back(tree->time.frameCount, total); });
  gm->AnimGemClaim(kGrantAt, 10);
  ClaimCoinEffect& effect = *counter->FindComponentInChildren<ClaimCoinEffect>(true);
  std::vector<Node*> gems;
  for (UiImage* gem : effect.coinChild) gems.push_back(&gem->GetNode());

  // Each gem's spot in the pattern is where the layout puts it in the frame it is shown; the
  // next frame it starts from the granting point, and later it passes its spot again.
  struct Track {
    bool shown = false, started = false;
    Vec3 spot;
    float closest = 1e9f;
  };
  std::vector<Track> tracks(gems.size());
  std::int64_t reportFrame = 0;
  RunUntil(4, [&] {
    for (std::size_t k = 0; k < gems.size(); ++k) {
      Track& t = tracks[k];
      const Vec3 at = gems[k]->WorldPosition();
      if (t.started) {
        t.closest = std::min(t.closest, Distance(at, t.spot));
      } else if (t.shown) {
        EXPECT_LT(Distance(at, kGrantAt), 0.01f) << "gem " << k;
        t.started = true;
      } else if (gems[k]->ActiveSelf()) {
        t.shown = true;
        t.spot = at;
      }
    }
    if (!reportFrame && !totals.empty()) reportFrame = totals.front().first;
  });

  for (std::size_t k = 0; k < gems.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_LT(tracks[k].closest, 0.01f);
    EXPECT_GT(Distance(tracks[k].spot, kGrantAt), 20);  // the pattern spreads out
    EXPECT_EQ(gems[k]->Parent(), counter);
    EXPECT_FALSE(gems[k]->ActiveSelf());
    EXPECT_LT(Distance(gems[k]->WorldPosition(), CounterCentre()), 0.01f);
    EXPECT_FLOAT_EQ(effect.coinChild[k]->color.a, 1);
    EXPECT_FLOAT_EQ(gems[k]->localScale.x, gems[k]->localScale.y);
  }
  EXPECT_FLOAT_EQ(gems[0]->localScale.x, 1);  // back to its size in the template

  // Ten additions of one gem on ten consecutive frames, from the frame the fly-in reported.
  ASSERT_EQ(totals.size(), 10u);
  EXPECT_NEAR(static_cast<double>(reportFrame) / 60, 1.8, 1e-6);
  for (std::size_t i = 0; i < totals.size(); ++i) {
    EXPECT_EQ(totals[i].first, reportFrame + static_cast<std::int64_t>(i));
    EXPECT_EQ(totals[i].second, 1201 + static_cast<int>(i));
  }
  EXPECT_EQ(prefs->GetInt(DataGem::KEY_DATA_GEM), 1210);
  EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(GemClaimTest, GemsAreCountedUpEvenWithoutAFlyInToShowThem) {
  auto forgetBox = [this] { gm->curBoxGem = {}; };
  auto closeBox = [this] { counter->Parent()->SetActive(false); };
  struct Case {
    const char* what;
    std::function<void()> arrange;    // before the claim
    std::function<void()> interrupt;  // a second into the fly-in
  };
  const Case cases[] = {
      {"no gem box was shown yet", forgetBox, {}},
      {"the gem box is hidden", closeBox, {}},
      {"the gem box closes mid-flight", {}, closeBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataGem::GEM(100);
    counter->Parent()->SetActive(true);
    gm->curBoxGem = counter->Id();
    if (c.arrange) c.arrange();
    gm->AnimGemClaim(kGrantAt, 60);
    RunUntil(tree->time.time + 1);
    if (c.interrupt) c.interrupt();
    RunUntil(tree->time.time + 2);
    EXPECT_EQ(DataGem::GEM(), 160);
    EXPECT_EQ(counter->ChildCount(), 0);
  }
}

TEST_F(GemClaimTest, CountUpAddsOneStepPerFrameStartingInTheFrameItStarts) {
  struct Case {
    int coinCache;
    std::vector<int> additions;
  };
  auto repeat = [](int times, int value) { return std::vector<int>(static_cast<std::size_t>(times), value); };
  std::vector<int> hundred = repeat(33, 3);
  hundred.push_back(1);
  const Case cases[] = {{600, repeat(30, 20)}, {100, hundred}, {45, repeat(45, 1)}, {1, {1}}, {0, {}}, {-20, {}}};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.coinCache);
    DataGem::GEM(0);
    std::vector<std::pair<std::int64_t, int>> totals;
    Subscription subscription =
        RxManager::UpdateGem.Subscribe([&](int total) { totals.emplace_back(tree->time.frameCount, total); });
    // Started during a frame, as the fly-in's report starts it.
    std::int64_t startFrame = 0;
    gm->DelayTime(0, [&] {
      startFrame = tree->time.frameCount;
      gm->StartRoutine(gm->IncreaseGem(c.coinCache));
    });
    driver.Frames(80);

    std::vector<int> additions;
    int previous = 0;
    for (std::size_t i = 0; i < totals.size(); ++i) {
      EXPECT_EQ(totals[i].first, startFrame + static_cast<std::int64_t>(i));
      additions.push_back(totals[i].second - previous);
      previous = totals[i].second;
    }
    EXPECT_EQ(additions, c.additions);
    EXPECT_EQ(DataGem::GEM(), std::max(0, c.coinCache));
  }
}

}  // namespace
}  // namespace glimmora
