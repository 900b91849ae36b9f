#pragma once
// Keeps the run-time picture that the UiImage of its node shows (an album preview), so the
// picture lives exactly as long as the view shows it: the next picture replaces it, and it is
// freed with the node. The album adds one to a view the first time it loads a preview into it.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/album/PhotoTexture.h"

namespace glimmora {

class PicturePreview : public Component {
 public:
  // Shows `picture` in the node's UiImage and keeps it; logs an error when the node has none.
  void Show(std::unique_ptr<PhotoTexture> picture);
  // The picture shown, or none before the first one.
  const Image* Picture() const { return picture ? &picture->Picture() : nullptr; }

  // The album entry the view last asked for: a recycled view drops a slower read of the entry
  // it showed before.
  std::optional<int> wantedIndex;

 private:
  std::unique_ptr<PhotoTexture> picture;
};

}  // namespace glimmora
