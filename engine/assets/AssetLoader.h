#pragma once
// Authored content by path without extension ("SO_DATA/DataItem/hair/hair_4"), looked up under a
// list of roots in order (the baked-assets folder of the build tree first, then content/), so a
// baked file wins over an authored one of the same name.
//
// Asset paths are content-relative: an absolute path or one with a ".." component is refused
// with an error line, so no data can make the loader read outside its roots. A missing asset is
// none without an error line; each caller gives absence the meaning the game defines. An asset
// that is there but cannot be read or decoded is none with one error line naming it.
//
// There is no cache: every call reads the file again.
//
// A file whose package has not arrived yet (the browser streams the assets, AssetPackages) is
// waited for by the asynchronous loads; a synchronous load of one is none with an error line,
// so code that runs before the packages are in must only read what comes first.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace glimmora {

class AssetLoader {
 public:
  explicit AssetLoader(std::vector<std::filesystem::path> roots);

  // The loader the game uses. Until SetMain is called: the folders named by the environment
  // variables GLIMMORA_BAKED_DIR (if set) and GLIMMORA_CONTENT_DIR (else "content" in the
  // working folder), in that order.
  static AssetLoader& Main();
  // The loader stays owned by the caller; nullptr goes back to the default.
  static void SetMain(AssetLoader* loader);

  const std::vector<std::filesystem::path>& Roots() const { return roots; }

  // The file `path + extension` in the first root that has it. None when no root has it, or
  // (with an error line) when the path is refused.
  std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension) const;

  // Whether `path + extension` is on its way: its package has not arrived yet.
  bool Pending(std::string_view path, std::string_view extension) const { return PendingFile(path, {extension}).has_value(); }

  // `path.json`, read as the record type T.
  template <class T>
  std::optional<T> LoadRecord(std::string_view path) const {
    std::optional<std::filesystem::path> file = Find(path, ".json");
    if (!file) return std::nullopt;
    return ReadRecord<T>(*file);
  }

  // `path.png`.
  std::optional<Image> LoadImage(std::string_view path) const;
  // `path.png` as its bytes, with the size its header gives; the pixels are not decoded.
  struct EncodedPicture {
    std::vector<std::uint8_t> png;
    PictureSize size;
  };
  std::optional<EncodedPicture> LoadEncodedImage(std::string_view path) const;
  // `path.txt`, or else `path.json`.
  std::optional<std::string> LoadText(std::string_view path) const;

  // Every asset of the type directly in `folder`, across all roots, each with its name (the
  // file name without extension; folder + "/" + name is its asset path), sorted by name in plain
  // byte order. A name found more than once is chosen as the single loads choose. Files that
  // fail to read or decode are left out with an error line.
  template <class T>
  std::vector<std::pair<std::string, T>> LoadAllRecords(std::string_view folder) const {
    std::vector<std::pair<std::string, T>> records;
    for (const auto& [name, file] : FindAll(folder, {".json"})) {
      if (std::optional<T> record = ReadRecord<T>(file)) records.emplace_back(name, std::move(*record));
    }
    return records;
  }
  std::vector<std::pair<std::string, Image>> LoadAllImages(std::string_view folder) const;
  std::vector<std::pair<std::string, std::string>> LoadAllTexts(std::string_view folder) const;

  // The same loads on the background worker: finding, reading and decoding all happen there;
  // the caller polls IsDone() (or a routine awaits the result).
  template <class T>
  AsyncResult<std::optional<T>> LoadRecordAsync(std::string_view path) const {
    return RunAsyncAfter(ArrivalGate(path, {".json"}),
                         [loader = *this, path = std::string(path)] { return loader.LoadRecord<T>(path); });
  }
  AsyncResult<std::optional<Image>> LoadImageAsync(std::string_view path) const;
  AsyncResult<std::optional<std::string>> LoadTextAsync(std::string_view path) const;

 private:
  // Like Find, trying each extension in turn (each in every root) before the next.
  std::optional<std::filesystem::path> FindFirst(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) const;

  // The first of the files `path` + extension could be (in the order FindFirst looks) that has
  // not arrived yet; none when each is there or missing for good.
  std::optional<std::filesystem::path> PendingFile(std::string_view path,
                                                   std::initializer_list<std::string_view> extensions) const;
  // What RunAsyncAfter waits on for an asset: that file's package, or nothing.
  std::function<void(std::function<void()>)> ArrivalGate(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) const;

  struct FoundFile {
    std::string name;  // file name without extension
    std::filesystem::path file;
  };
  // The files directly in `folder` with one of the extensions, one per name, sorted by name;
  // like FindFirst, an earlier extension wins over a later one, then an earlier root.
  std::vector<FoundFile> FindAll(std::string_view folder, std::initializer_list<std::string_view> extensions) const;

  template <class T>
  static std::optional<T> ReadRecord(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadTextFile(file);
    if (!text) return std::nullopt;
    JsonResult<T> record = FromJson<T>(*text);
    if (!record) {
      Log::Error("bad record " + file.string() + ": " + record.Error());
      return std::nullopt;
    }
    return std::move(record.Value());
  }

  std::vector<std::filesystem::path> roots;
};

}  // namespace glimmora
