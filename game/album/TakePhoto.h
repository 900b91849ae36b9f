#pragma once
// The camera of the save screen: at the end of a frame it captures the part of the screen the
// photo frame `image` covers (PhotoCrop.h; only that part is painted and read, so the capture
// fits in a frame) and shows the picture there. The picture then
// goes into the album with the outfit, or out to the "Glimmora" album of the device's gallery
// with a flash and the shutter sound; the flash starts after the capture, so it is never in the
// picture.
//
// Layout it needs: `image` on a canvas, centred horizontally and wholly on screen.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Rect.h"
#include "engine/gfx/TextureStore.h"
#include "game/album/PhotoTexture.h"
#include "game/core/DataItemCharacter.h"

namespace glimmora {

class UiParticles;
class UiRawImage;

class TakePhoto : public Component {
 public:
  static constexpr const char* kGalleryAlbum = "Glimmora";
  static constexpr const char* KEY_INDEX_SAVE_IMAGE = "INDEX_SAVE_IMAGE";

  UiRawImage* image = nullptr;            // the photo frame: its rectangle is the crop, it shows the photo
  UiParticles* flash = nullptr;           // the camera flash; none: no flash and no shutter sound
  Image photoScreenShot;                  // the last capture of the frame's part, until it is shown
  std::unique_ptr<PhotoTexture> destTex;  // the last cropped picture: what is stored or exported

  // The number in the next gallery file name, "Glimmora_" + number + ".png" (0 when absent).
  // Each export takes the number and stores the next one, so exports never share a name.
  static int INDEX_SAVE_IMAGE();
  static void INDEX_SAVE_IMAGE(int value);

  // Captures without flash or sound, then saves `data` with the picture and `rotate` into the
  // album (AlbumManager::SaveNewItemAlbum), then runs `_callback` (if any).
  void SaveAvatarToAlbum(Outfit data, int rotate, std::function<void()> _callback);
  // Captures with flash and sound, then exports the picture to the gallery.
  void SaveAvatarToPhone();
  // The capture behind both: waits for the end of the frame, captures the frame's part of the
  // screen, starts the flash and sound when `saveToPhone`, waits one frame, shows the picture
  // (ResizePhotoScreenShot), runs `_callBack`.
  Routine TakeScreenShot(std::function<void()> _callBack, bool saveToPhone);
  // Makes the capture destTex and shows it in `image`.
  void ResizePhotoScreenShot();
  // Exports destTex to the gallery (SaveToGallery).
  void StartSaveImage();
  // Frees both pictures; the frame shows what it showed before the first capture. Runs
  // whenever the screen is hidden.
  void CleanPhoto();

  // At the end of the frame, saves `picture` into the gallery album "Glimmora" under the next
  // file number and logs "Media save result: True <path>" (or False). The album's entry popup
  // exports its picture with this too: start it on the popup.
  static Routine SaveToGallery(Image picture);

  // The part of the screen the frame covers; a capture logs x0, d, y0, m, tw and th one line
  // each (`logCrop`). None, with an error line, when the frame is not laid out on a canvas.
  std::optional<IntRect> FrameRegion(bool logCrop = true) const;

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  TextureId authoredTexture = kWhiteTexture;  // what `image` showed before any capture
};

}  // namespace glimmora
