#include "engine/platform/PhotoGallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/PngEncoder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DiskFaults.h"
#include "engine/io/Files.h"
#include "engine/platform/PicturesFolder.h"
#include "engine/platform/SavedPictureOffer.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNumberedCopies = 9999;
constexpr std::string_view kPng = ".png";

bool IsSafeName(std::string_view name) {
  return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool EndsWithPng(std::string_view name) {
  if (name.size() < kPng.size()) return false;
  const std::string_view tail = name.substr(name.size() - kPng.size());
  for (std::size_t i = 0; i < kPng.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(tail[i])) != kPng[i]) return false;
  }
  return true;
}

// "Glimmora_3.png" for copy 0, "Glimmora_3 (n).png" for copy n.
std::string NumberedName(std::string_view pngName, int copy) {
  if (copy == 0) return std::string(pngName);
  const std::string_view stem = pngName.substr(0, pngName.size() - kPng.size());
  const std::string_view extension = pngName.substr(stem.size());
  return std::string(stem) + " (" + std::to_string(copy) + ")" + std::string(extension);
}

enum class Placement { Placed, NameTaken, Failed };

// Moves `from` to `to` unless something already is at `to`: the name is first claimed with an
// exclusive create, which fails on a taken name, so a picture another program saves at the same
// moment is not replaced either; the rename then replaces only that empty claim.
Placement PlaceWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (!DiskFaults::Allow(DiskStep::Rename)) {
    Log::Error("Gallery: cannot save " + to.string() + ": " + std::generic_category().message(ENOSPC));
    return Placement::Failed;
  }
  const int claim = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (claim < 0) {
    if (errno == EEXIST) return Placement::NameTaken;
    Log::Error("Gallery: cannot save " + to.string() + ": " + std::generic_category().message(errno));
    return Placement::Failed;
  }
  ::close(claim);
  if (std::rename(from.c_str(), to.c_str()) == 0) return Placement::Placed;
  Log::Error("Gallery: cannot save " + to.string() + ": " + std::generic_category().message(errno));
  ::unlink(to.c_str());
  return Placement::Failed;
}

// A hidden name in the album folder no other save uses at the same time, named as the file
// layer names temporary files: what a killed save leaves is removed at the next start
// (RemoveStaleTemporaryFiles), and never mistaken for a picture.
fs::path PartialPath(const fs::path& folder, std::string_view pngName) {
  return TemporaryPathBeside(folder / ("." + std::string(pngName)));
}

// `offer`: hand the saved file on to the player as the platform does (SavedPictureOffer.h);
// runs that save into their own output do not.
GallerySaveResult SaveIntoPictures(const std::vector<std::uint8_t>& png, const fs::path& pictures, bool offer,
                                   std::string_view album, std::string_view fileName) {
  if (!IsSafeName(album) || !IsSafeName(fileName)) {
    Log::Error("Gallery: refused the name \"" + std::string(album) + "\" / \"" + std::string(fileName) +
               "\": names must not be empty or hold '/', \"..\" or NUL");
    return {};
  }
  if (png.empty()) {
    Log::Error("Gallery: nothing to save, the picture is empty or could not be encoded");
    return {};
  }
  const fs::path folder = pictures / fs::path(album);
  std::string whyNot;
  if (!EnsureFolder(folder, &whyNot)) {
    Log::Error("Gallery: cannot create " + folder.string() + ": " + whyNot);
    return {};
  }
  const std::string pngName = EndsWithPng(fileName) ? std::string(fileName) : std::string(fileName) + ".png";

  // Written in full under a hidden name first, then given the first free name.
  const fs::path partial = PartialPath(folder, pngName);
  if (!WriteFileAtomic(partial, png)) return {};
  for (int copy = 0; copy <= kMaxNumberedCopies; ++copy) {
    const fs::path target = folder / NumberedName(pngName, copy);
    const Placement placement = PlaceWithoutReplacing(partial, target);
    if (placement == Placement::Placed) {
      Log::Info("Gallery: saved " + target.string());
      if (offer) OfferSavedPicture(target);
      return {true, target.string()};
    }
    if (placement == Placement::Failed) {
      RemoveFile(partial);
      return {};
    }
  }
  Log::Error("Gallery: no free name left for " + (folder / pngName).string());
  RemoveFile(partial);
  return {};
}

// Whether `name` is `pngName` or one of its numbered copies ("Glimmora_3 (2).png").
bool IsNumberedName(std::string_view name, std::string_view pngName) {
  if (name == pngName) return true;
  const std::string_view stem = pngName.substr(0, pngName.size() - kPng.size());
  if (!name.starts_with(stem) || !name.ends_with(pngName.substr(stem.size()))) return false;
  const std::string_view middle = name.substr(stem.size(), name.size() - pngName.size());
  return middle.size() > 3 && middle.starts_with(" (") && middle.ends_with(")") &&
         std::all_of(middle.begin() + 2, middle.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RemoveUnfinishedGallerySaves(const fs::path& folder) {
  // The names whose save was killed: a stale partial file is "." + the name + a temporary mark.
  std::vector<std::string> unfinished;
  std::vector<fs::path> empty;
  std::error_code error;
  for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    const std::string name = file->path().filename().string();
    const std::size_t mark = name.rfind(".tmp.");
    if (name.starts_with(".") && mark != std::string::npos && IsStaleTemporaryName(name)) {
      unfinished.push_back(name.substr(1, mark - 1));
    } else if (std::error_code sizeError; file->is_regular_file(sizeError) && file->file_size(sizeError) == 0 && !sizeError) {
      empty.push_back(file->path());
    }
  }
  for (const fs::path& claim : empty) {
    const std::string name = claim.filename().string();
    if (std::any_of(unfinished.begin(), unfinished.end(), [&name](const std::string& png) { return IsNumberedName(name, png); })) {
      RemoveFile(claim);
    }
  }
  RemoveStaleTemporaryFiles(folder);
}

GallerySaveResult SaveImageToGallery(const Image& image, std::string_view album, std::string_view fileName) {
  return SaveIntoPictures(EncodePng(image), PicturesFolder(), !PicturesFolderOverridden(), album, fileName);
}

AsyncResult<GallerySaveResult> SaveImageToGalleryAsync(Image image, std::string album, std::string fileName) {
  // Encoded a band of rows per background step, so the browser's frames stay short.
  return EncodePngThen(std::move(image), [pictures = PicturesFolder(), offer = !PicturesFolderOverridden(),
                                          album = std::move(album), fileName = std::move(fileName)](std::vector<std::uint8_t> png) {
    return SaveIntoPictures(png, pictures, offer, album, fileName);
  });
}

}  // namespace glimmora
