#pragma once
// Saving pictures where the player finds them: a PNG in an album folder inside the Pictures
// folder (PicturesFolder.h). An existing picture is never replaced: a taken name gets a number,
// "Glimmora_3.png", then "Glimmora_3 (1).png", "Glimmora_3 (2).png", ...
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Async.h"
#include "engine/gfx/Image.h"

namespace glimmora {

struct GallerySaveResult {
  bool success = false;
  std::string path;  // the file actually written
};

// Writes `image` as <Pictures>/<album>/<fileName> (".png" is added unless the name has it).
// Names holding '/', ".." or NUL, and empty names, are refused with an error line; so are empty
// pictures. Every failure logs its reason.
GallerySaveResult SaveImageToGallery(const Image& image, std::string_view album, std::string_view fileName);

// The same on the background worker, so frames keep running; poll the result on the main thread.
// The Pictures folder is taken when this is called.
AsyncResult<GallerySaveResult> SaveImageToGalleryAsync(Image image, std::string album, std::string fileName);

// Removes what saves killed half-way left in the album folder `folder`: their partial pictures
// (temporary names whose writer is gone) and the empty file a save claims its name with, when
// the partial picture of that name shows the save never finished. Finished pictures stay.
void RemoveUnfinishedGallerySaves(const std::filesystem::path& folder);

}  // namespace glimmora
