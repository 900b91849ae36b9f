/*
 * Redraws album previews on request by dressing the avatar of a separate save screen and painting
 * the photo frame's region of its canvas. The album holds the hook between creation and
 * destruction. The first request builds the booth, and later ones reuse it together with the
 * single painter.
 */
#include "game/editor/PreviewBooth.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Canvas.h"
#include "game/album/AlbumManager.h"
#include "game/album/TakePhoto.h"
#include "game/avatar/CharacterSaveAvatar.h"
#include "game/editor/SaveAvatarPanel.h"

namespace glimmora {

void PreviewBooth::OnCreate() {
  if (AlbumManager* album = AlbumManager::Instance()) {
    album->drawPreview = [this](const DataItemAlbum& entry, Image& picture) { return Draw(entry, picture); };
  }
}

void PreviewBooth::OnDestroy() {
  // The hook captures this, so it must not outlast the component.
  if (AlbumManager* album = AlbumManager::Instance()) album->drawPreview = nullptr;
  booth.reset();
}

Routine PreviewBooth::Draw(DataItemAlbum entry, Image& picture) {
  if (!booth && build) build(*this);
  if (!booth || !canvas || !screen || !saveAvatarPanel || !saveAvatarPanel->character || !saveAvatarPanel->takePhoto) {
    Log::Error("PreviewBooth: the booth is not built; no preview can be drawn");
    co_return;
  }
  CharacterSaveAvatar& avatar = *saveAvatarPanel->character;
  if (!avatar.skeletonView || !avatar.skeletonView->Data()) {
    Log::Error("PreviewBooth: the character art is not loaded; no preview can be drawn");
    co_return;
  }
  // The coroutine owns its copy of entry, so the items can be moved out; rotate, read next, is
  // untouched by that move.
  avatar.ShowItem(std::make_shared<Outfit>(std::move(entry.dataItems)));
  avatar.SwipeByValue(entry.rotate);
  canvas->SetScreenSize(screen->screenSize);
  booth->RunFrameHooks();  // the avatar takes the first pose of its idle animation, as when shown
  canvas->Layout();
  // Quiet: the album logs one line per preview drawn again.
  const std::optional<IntRect> region = saveAvatarPanel->takePhoto->FrameRegion(false);
  // Without a region the caller's picture is left as it was.
  if (!region) co_return;
  painter.Start(*canvas, *region);
  while (!painter.PaintRows(kRowsPerFrame)) co_await WaitNextFrame{};
  picture = painter.Picture();
}

}  // namespace glimmora
