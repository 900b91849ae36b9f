#include "engine/skeleton/SkeletonView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Tree.h"
#include "engine/gfx/DrawList.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace glimmora {
namespace {

// Puts a new outfit on the view from its own per-frame hook, which runs after the view's.
struct Dresser : Component {
  SkeletonView* view = nullptr;
  const Skin* outfit = nullptr;
  void OnFrame() override {
    if (outfit) view->ShowSkin(*outfit);
    outfit = nullptr;
  }
};

// A 540×960 screen showing the 1080×1920 canvas (0.5 pixels per unit) with the small skeleton
// at the canvas centre.
class SkeletonOnCanvas : public ::testing::Test {
 protected:
  SkeletonOnCanvas() {
    canvasNode.AddComponent<Canvas>();
    RectTransform& rect = characterNode.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    view.SetSkeleton(data, atlas);
    dresser.view = &view;
  }

  void Frame() { host.RunFrame(FixedStepDriver::kDefaultStep); }
  std::vector<Vertex> Drawn() const { return {ui.drawList.Vertices().begin(), ui.drawList.Vertices().end()}; }
  Vec2 UvOf(const char* picture) const {
    const Rect uv = atlas->Find(picture)->uv;
    return {uv.x, uv.y};
  }

  TextureStore store;  // outlives the tree, whose views hold the atlas
  std::shared_ptr<const TextureAtlas> atlas = skeletontest::SmallAtlas(store);
  std::shared_ptr<const SkeletonData> data = skeletontest::SmallSkeleton();
  Tree tree;
  UiSystem ui{tree, {540, 960}};
  FrameHost host{tree, {.ui = &ui}};
  Node& canvasNode = tree.CreateNode("Canvas");
  Node& characterNode = canvasNode.CreateChild("character");
  SkeletonView& view = characterNode.AddComponent<SkeletonView>();
  Dresser& dresser = canvasNode.CreateChild("dresser").AddComponent<Dresser>();
};

TEST_F(SkeletonOnCanvas, ANewOutfitShowsInTheFrameItIsPutOn) {
  Frame();
  ASSERT_EQ(Drawn().size(), 8u);  // back and hair; the default skin has no hat
  EXPECT_EQ(Drawn()[4].uv, UvOf("hair_0"));

  Skin outfit("new-skin");
  outfit.AddSkin(*data->FindSkin("hair/hair_5"));
  outfit.AddSkin(*data->FindSkin("hat/hat_1"));
  dresser.outfit = &outfit;
  view.color = {1, 1, 1, 0.5f};
  Frame();

  const std::vector<Vertex> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[4].uv, UvOf("hair_5"));
  EXPECT_EQ(drawn[8].uv, UvOf("hat_1"));
  EXPECT_EQ(ui.drawList.Commands().size(), 1u);  // one atlas page: one command for the character
  // The hat: view alpha 0.5 × slot alpha 128/255 × its red tint's alpha 128/255.
  EXPECT_EQ(drawn[8].color.g, 0);
  EXPECT_NEAR(drawn[8].color.a, 0.5f * (128 / 255.0f) * (128 / 255.0f), 1e-5);
  EXPECT_FALSE(view.raycastTarget);
}

TEST_F(SkeletonOnCanvas, SkeletonIsScaledFlippedUpAndMirroredByATurnAboutTheVerticalAxis) {
  view.skeletonScale = 2;
  Frame();
  const Vec3 origin = characterNode.WorldPosition();
  EXPECT_NEAR(origin.x, 270, 1e-3);
  const std::vector<Vertex> facing = Drawn();
  // The back picture, 20×10 units on the root: its top-left corner is up and to the left.
  EXPECT_NEAR(facing[0].position.x, 270 - 10, 1e-3);
  EXPECT_NEAR(facing[0].position.y, 480 - 5, 1e-3);

  characterNode.localRotation.y = 180;
  Frame();
  const std::vector<Vertex> turned = Drawn();
  ASSERT_EQ(turned.size(), facing.size());
  for (std::size_t i = 0; i < turned.size(); ++i) {
    EXPECT_NEAR(turned[i].position.x, 2 * origin.x - facing[i].position.x, 1e-3) << i;
    EXPECT_NEAR(turned[i].position.y, facing[i].position.y, 1e-3) << i;
    EXPECT_EQ(turned[i].uv, facing[i].uv);
  }
}

TEST_F(SkeletonOnCanvas, PlaysOnGameTimeAtItsOwnRate) {
  view.state.SetAnimation(0, "wave", true);
  view.state.timeScale = 0.5f;
  FixedStepDriver(host).Frames(30);  // 0.5 s of game time: 0.25 s into the animation
  EXPECT_NEAR(view.skeleton.FindBone("body")->rotation, 112.5f, 1e-2);
  tree.time.timeScale = 0;
  FixedStepDriver(host).Frames(30);
  EXPECT_NEAR(view.skeleton.FindBone("body")->rotation, 112.5f, 1e-2);
}

}  // namespace
}  // namespace glimmora
