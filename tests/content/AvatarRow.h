#pragma once
// What the character art tests share: the loader of the baked art, a row of artboard-sized
// cells drawn on the software renderer, and writing a picture to GLIMMORA_TEST_OUT for a person
// to look at.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/gfx/SoftwareRenderer.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/testkit/WriteForInspection.h"

namespace glimmora::arttest {

constexpr int kArtboardWidth = 1080, kArtboardHeight = 1620;

// The baked art first, then the authored content, as the game looks them up.
inline AssetLoader& Assets() {
  static AssetLoader loader({GLIMMORA_TEST_BAKED_DIR, GLIMMORA_TEST_CONTENT_DIR});
  return loader;
}

// Avatars side by side on one canvas of their own tree, each in an artboard-sized cell whose
// pivot is the artboard's centre, drawn at `pixelsPerUnit`. Cell i spans the picture's columns
// [i, i + 1) × kArtboardWidth × pixelsPerUnit.
class AvatarRow {
 public:
  // Empty cells, for the caller to fill.
  AvatarRow(TextureStore& store, int count, float pixelsPerUnit)
      : ui(tree, {count * kArtboardWidth * pixelsPerUnit, kArtboardHeight * pixelsPerUnit}),
        renderer(store, static_cast<int>(std::lround(count * kArtboardWidth * pixelsPerUnit)),
                 static_cast<int>(std::lround(kArtboardHeight * pixelsPerUnit))) {
    Canvas& canvas = tree.CreateNode("Canvas").AddComponent<Canvas>();
    canvas.referenceResolution = {static_cast<float>(count * kArtboardWidth), static_cast<float>(kArtboardHeight)};
    for (int i = 0; i < count; ++i) {
      Node& node = canvas.GetNode().CreateChild("avatar" + std::to_string(i));
      RectTransform& rect = node.AddComponent<RectTransform>();
      rect.anchorMin = rect.anchorMax = {(i + 0.5f) / static_cast<float>(count), 0.5f};
      rect.sizeDelta = {kArtboardWidth, kArtboardHeight};
      cells.push_back(&node);
    }
  }

  // Each cell shows `data` through a skeleton view of its own. The atlas may hold only the
  // pictures the avatars wear: the others are not looked for.
  AvatarRow(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const TextureAtlas> atlas, TextureStore& store,
            int count, float pixelsPerUnit)
      : AvatarRow(store, count, pixelsPerUnit) {
    for (Node* cell : cells) {
      SkeletonView& view = cell->AddComponent<SkeletonView>();
      const LogCapture missingPictures;  // one line for every picture left out of the atlas
      view.SetSkeleton(data, atlas);
      views.push_back(&view);
    }
  }

  Tree& GetTree() { return tree; }
  Node& Cell(int i) { return *cells[static_cast<std::size_t>(i)]; }
  SkeletonView& View(int i) { return *views[static_cast<std::size_t>(i)]; }

  // Runs one frame and draws it over `background`.
  const Image& Draw(Color background) {
    host.RunFrame(FixedStepDriver::kDefaultStep);
    renderer.Clear(background);
    renderer.Draw(ui.drawList);
    return renderer.Target();
  }

 private:
  Tree tree;
  UiSystem ui;
  SoftwareRenderer renderer;
  FrameHost host{tree, {.ui = &ui}};
  std::vector<Node*> cells;
  std::vector<SkeletonView*> views;
};

using testkit::WriteForInspection;

}  // namespace glimmora::arttest
