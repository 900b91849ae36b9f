#include "game/album/PicturePreview.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"

namespace glimmora {

void PicturePreview::Show(std::unique_ptr<PhotoTexture> next) {
  UiImage* view = GetNode().GetComponent<UiImage>();
  if (!view) {
    Log::Error("PicturePreview: " + GetNode().Path() + " has no image to show the picture in");
    return;
  }
  view->sprite = &next->GetSprite();  // before the old picture goes, so the view never points at a freed one
  picture = std::move(next);
}

}  // namespace glimmora
