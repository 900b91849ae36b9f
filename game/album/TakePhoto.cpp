/*
 * Photographs the framed part of the screen and hands the picture to the album or the gallery.
 * Both public save methods start TakeScreenShot, which captures into photoScreenShot, turns that
 * into destTex a frame later and then runs the callback that stores or exports destTex. A failed
 * capture does not stop this chain: destTex is then null and the callbacks pass on an empty
 * picture. Hiding the screen drops both pictures.
 */
#include "game/album/TakePhoto.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "game/album/AlbumManager.h"
#include "game/album/PhotoCrop.h"
#include "game/album/ScreenShot.h"
#include "game/core/AudioManager.h"
#include "game/core/StaticField.h"

namespace glimmora {
namespace {

const Canvas* CanvasOf(const Node& node) {
  // The search starts at the node itself and climbs, so the nearest canvas wins.
  for (const Node* n = &node; n; n = n->Parent()) {
    if (const auto* canvas = n->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

int TakePhoto::INDEX_SAVE_IMAGE() { return PrefsStore::Main().GetInt(KEY_INDEX_SAVE_IMAGE); }

void TakePhoto::INDEX_SAVE_IMAGE(int value) {
  PrefsStore::Main().SetInt(KEY_INDEX_SAVE_IMAGE, value);
  // Flushed at once, so that a number already used in a file name is not handed out again after a
  // restart.
  PrefsStore::Main().Flush();
}

void TakePhoto::OnCreate() {
  // Taken before any capture replaces it; ResizePhotoScreenShot and CleanPhoto put it back.
  if (image) authoredTexture = image->texture;
}

void TakePhoto::OnHide() { CleanPhoto(); }

void TakePhoto::SaveAvatarToAlbum(Outfit data, int rotate, std::function<void()> _callback) {
  StartRoutine(TakeScreenShot(
      [this, data = std::move(data), rotate, callback = std::move(_callback)] {
        if (AlbumManager* album = AlbumManager::Instance()) {
          album->SaveNewItemAlbum(data, destTex ? destTex->Picture() : Image{}, rotate);
        }
        // Runs even when there is no album manager or the capture failed, so the caller is not
        // left waiting.
        if (callback) callback();
      },
      false));
}

void TakePhoto::SaveAvatarToPhone() {
  StartRoutine(TakeScreenShot([this] { StartSaveImage(); }, true));
}

Routine TakePhoto::TakeScreenShot(std::function<void()> _callBack, bool saveToPhone) {
  co_await WaitEndOfFrame{};  // the frame is completely drawn
  const std::optional<IntRect> region = FrameRegion();
  photoScreenShot = region ? ScreenShot::Capture(*region) : Image{};
  // An empty capture is left out here because ScreenShot has already logged it.
  if (region && !photoScreenShot.Empty() &&
      (photoScreenShot.width != region->width || photoScreenShot.height != region->height)) {
    Log::Error("TakePhoto: the photo frame reaches outside the screen; the picture is cut to what is on screen");
  }
  if (saveToPhone && flash) {
    flash->GetNode().SetActive(true);
    flash->Restart();
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlaySoundEffect(StaticField::so_DataSound().SFX_TakePhoto);
    }
  }
  co_await WaitNextFrame{};
  // Has to come before the callback, which reads destTex.
  ResizePhotoScreenShot();
  if (_callBack) _callBack();
}

std::optional<IntRect> TakePhoto::FrameRegion(bool logCrop) const {
  if (!image) {
    Log::Error("TakePhoto: there is no photo frame to capture");
    return std::nullopt;
  }
  const RectTransform* rect = image->GetNode().GetComponent<RectTransform>();
  const Canvas* canvas = CanvasOf(image->GetNode());
  if (!rect || !canvas) {
    Log::Error("TakePhoto: the photo frame " + image->GetNode().Path() + " is not laid out on a canvas");
    return std::nullopt;
  }
  // PixelBounds counts down from the top while the crop wants a fraction from the bottom. On a
  // screen 1920 high, a frame whose bottom is at 1440 gives 1 - 0.75 = 0.25, so y0 is 480. If the
  // frame is 1000 pixels high, CaptureRegion turns that back into a top row of 1920 - 480 - 1000 =
  // 440.
  const float viewportY = 1 - rect->PixelBounds().Bottom() / canvas->screenSize.y;
  const int tw = static_cast<int>(canvas->screenSize.x), th = static_cast<int>(canvas->screenSize.y);
  const PhotoCrop crop = CropForFrame(rect->Size(), canvas->CanvasSize(), tw, th, viewportY);
  for (const auto& [name, value] :
       {std::pair{"x0", crop.x0}, {"d", crop.d}, {"y0", crop.y0}, {"m", crop.m}, {"tw", tw}, {"th", th}}) {
    if (logCrop) Log::Info(std::string(name) + ": " + std::to_string(value));
  }
  return CaptureRegion(crop, th);
}

void TakePhoto::ResizePhotoScreenShot() {
  if (!image) return;  // the capture has said why
  // Every capture replaces the last picture, also when it yields none.
  image->texture = authoredTexture;
  // Freed only after the view is back on its own texture, so the view does not refer to a removed
  // one.
  destTex.reset();
  if (photoScreenShot.Empty()) return;  // the capture has said why
  destTex = std::make_unique<PhotoTexture>(std::move(photoScreenShot));
  // A moved-from image has no guaranteed content, so it is reset to a plainly empty one.
  photoScreenShot = {};
  image->texture = destTex->Texture();
}

// The picture is copied into the routine, so a CleanPhoto during the export does not take it away.
// With no destTex, the empty picture makes SaveToGallery log an error.
void TakePhoto::StartSaveImage() { StartRoutine(SaveToGallery(destTex ? destTex->Picture() : Image{})); }

void TakePhoto::CleanPhoto() {
  if (image) image->texture = authoredTexture;
  destTex.reset();
  photoScreenShot = {};
}

Routine TakePhoto::SaveToGallery(Image picture) {
  co_await WaitEndOfFrame{};
  // Checked before a number is taken, so a failed capture uses up no file name.
  if (picture.Empty()) {
    Log::Error("TakePhoto: there is no picture to save to the gallery");
    co_return;
  }
  // The number is taken before the save, so two exports under way at once get two names.
  const int number = INDEX_SAVE_IMAGE();
  INDEX_SAVE_IMAGE(SaturatingAdd(number, 1));
  // Named before it is awaited: g++ 12 can free the temporaries of a co_await expression twice.
  AsyncResult<GallerySaveResult> saving =
      SaveImageToGalleryAsync(std::move(picture), kGalleryAlbum, "Glimmora_" + std::to_string(number) + ".png");
  const GallerySaveResult result = std::move(co_await saving);
  Log::Write(result.success ? LogLevel::Info : LogLevel::Error,
             std::string("Media save result: ") + (result.success ? "True" : "False") + " " + result.path);
}

}  // namespace glimmora
