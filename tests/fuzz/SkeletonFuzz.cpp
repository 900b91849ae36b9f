// The skeleton file through the asset loader: the input is "skeleton.json". A skeleton that
// loads is posed in every skin and every animation, as the character views do.
#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glimmora;
  fuzz::QuietLog();
  const std::filesystem::path& root = fuzz::ScratchFolder();
  fuzz::WriteInput(root / "skeleton.json", data, size);
  const std::shared_ptr<const SkeletonData> skeletonData = LoadSkeletonData(AssetLoader({root}), "skeleton");
  if (!skeletonData) return 0;
  Skeleton skeleton(skeletonData);
  for (const Skin& skin : skeletonData->Skins()) {
    skeleton.SetSkin(skin);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
  }
  AnimationState state;
  state.SetData(skeletonData);
  for (const Animation& animation : skeletonData->Animations()) {
    state.SetAnimation(0, animation.name, true);
    for (int step = 0; step < 3; ++step) {
      state.Update(0.4f);
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
    }
  }
  return 0;
}
