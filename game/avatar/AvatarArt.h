#pragma once
// The character's skeleton data and its packed pictures, loaded once and shared by every
// character view (home, editor, save screen, duel, reward). The pictures live in the main UI
// context's texture store as long as this manager does.
#include <memory>

#include "engine/gfx/TextureAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class AvatarArt : public SingletonDontDestroy<AvatarArt> {
 public:
  static constexpr const char* kSkeletonPath = "character/skeleton";
  static constexpr const char* kPicturesPath = "character/parts";
  static constexpr const char* kIdleAnimation = "idle";
  // The artboard every piece is drawn on; a view of scale s is this size times s.
  static constexpr float kArtboardWidth = 1080;
  static constexpr float kArtboardHeight = 1620;

  // The shared art, loaded from the main asset loader on first use; either part is none when
  // its asset is missing (one error line). None once the game is ending.
  static AvatarArt* Loaded();

  // Installs art made elsewhere (tests build small skeletons of their own).
  void Use(std::shared_ptr<const SkeletonData> skeleton, std::shared_ptr<const TextureAtlas> pictures);

  std::shared_ptr<const SkeletonData> data;
  std::shared_ptr<const TextureAtlas> atlas;

 private:
  bool loaded = false;
};

}  // namespace glimmora
