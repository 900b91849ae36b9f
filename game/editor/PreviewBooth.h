#pragma once
// Where album previews are drawn again from their stored outfits: a save screen of its own, in
// a tree of its own that is never on the screen nor reached by a tap, so an avatar can be set
// up and photographed there at any moment without the player seeing it. The photo is taken as
// the save screen takes it (the same layout, avatar view and crop of the photo frame), painted
// on the software renderer a band of rows a frame, so no frame carries a whole picture. The
// album asks it (AlbumManager::drawPreview) for each entry whose preview is missing or
// unreadable.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Tree.h"
#include "engine/gfx/Image.h"
#include "engine/ui/CanvasPainter.h"
#include "game/album/DataAlbum.h"

namespace glimmora {

class Canvas;
class SaveAvatarPanel;

class PreviewBooth : public Component {
 public:
  // Builds `booth`, `canvas` and `saveAvatarPanel` (the screen tree's builders do). It runs at
  // the first photo, once the game's art is loaded, so a run with nothing to draw builds nothing.
  std::function<void(PreviewBooth&)> build;
  const Canvas* screen = nullptr;  // the game's canvas: the booth takes its screen size

  std::unique_ptr<Tree> booth;                 // never run as a game: only drawn, one photo at a time
  Canvas* canvas = nullptr;                    // the booth's canvas
  SaveAvatarPanel* saveAvatarPanel = nullptr;  // the booth's save screen, shown

  // Rows painted in one frame: a 1080×1920 screen's photo (1004 rows) takes four frames.
  static constexpr int kRowsPerFrame = 256;

  // Puts the save screen's photo of `entry`'s outfit, turned as it was saved, into `picture`,
  // over the next frames; `picture` stays empty, with an error line, when the booth is not
  // complete. Await it from a routine that outlives `picture`; one at a time.
  Routine Draw(DataItemAlbum entry, Image& picture);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  CanvasPainter painter;
};

}  // namespace glimmora
