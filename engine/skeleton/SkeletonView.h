#pragma once
// A skeleton in the UI tree: it plays its animation state on game time, and draws, in hierarchy
// order like any graphic, one textured quad per slot with an attachment. The skeleton's origin
// sits at the element's pivot; skeleton y is up, so it is flipped into the canvas's y-down space,
// and `skeletonScale` turns skeleton units into canvas units. The node's placement applies as a
// whole: a 180° turn about the vertical axis mirrors the character.
//
// Pictures come from one TextureAtlas (see LoadSkeletonAtlas): slots that follow each other on
// one page share a draw command, so a character costs one command per page it touches.
//
// Frame order: OnFrame advances the state by the tree's deltaTime (× state.timeScale) and applies
// it; Draw computes the bones' world transforms, so any change made to the skeleton earlier in
// the frame shows in that frame's drawing.
#include <memory>
#include <vector>

#include "engine/gfx/TextureAtlas.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace glimmora {

class SkeletonView : public Graphic {
 public:
  SkeletonView() { raycastTarget = false; }

  // Shows `data` in its setup pose with its default skin, pictures from `atlas`; the animation
  // state starts empty. Attachments whose picture the atlas lacks draw nothing (one error line
  // each).
  void SetSkeleton(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const TextureAtlas> atlas);
  const SkeletonData* Data() const { return skeleton.Data(); }

  // Puts on an outfit at once: makes `skin` the active skin, puts every slot back in its setup
  // pose and applies the animation state once, so the next draw shows exactly the new pieces.
  void ShowSkin(const Skin& skin);

  void Draw(const GraphicDraw& draw) override;

  float skeletonScale = 1;  // canvas units per skeleton unit
  Skeleton skeleton;
  AnimationState state;

 protected:
  void OnFrame() override;

 private:
  std::shared_ptr<const TextureAtlas> atlas;
  std::shared_ptr<const SkeletonData> pictured;  // the data `regions` was made for
  std::vector<const AtlasRegion*> regions;       // each attachment's picture, by attachment index
};

}  // namespace glimmora
