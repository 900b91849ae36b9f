/*
 * Turns content-relative asset paths into files under the ordered roots and reads or decodes them.
 * Single loads go through FindFirst and folder loads through FindAll; both refuse paths that leave
 * the roots and consult AssetPackages for files still to arrive. The asynchronous loads put an
 * ArrivalGate in front of the same synchronous load, so by the time it looks for the file, the
 * awaited package is in. The loader holds only its root list, which makes it cheap to copy into
 * background jobs.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>
#include <thread>

#include "engine/assets/AssetPackages.h"

namespace glimmora {
namespace {

// Not owned; while it is null, Main() hands out its own fallback loader.
AssetLoader* mainLoader = nullptr;

// A path that stays inside whatever root it is joined to: not absolute, no ".." component, and
// no NUL byte (the system would cut the path there).
bool StaysInsideRoot(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return false;
  const std::filesystem::path relative(path);
  if (relative.has_root_path()) return false;
  for (const std::filesystem::path& part : relative) {
    // Compares whole components, so "hair/a..b" passes, while "hair/../x" is refused even though
    // it would end up inside the root.
    if (part == "..") return false;
  }
  return true;
}

// True means the path was refused and logged, and the caller must stop.
bool Refuse(std::string_view path) {
  if (StaysInsideRoot(path)) return false;
  Log::Error("refused asset path \"" + std::string(path) + "\": it must be relative to the content folder, without \"..\"");
  return true;
}

std::optional<Image> ReadImage(const std::filesystem::path& file) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  std::optional<Image> image = DecodePng(*bytes);
  if (!image) Log::Error("cannot decode PNG " + file.string());
  return image;
}

}  // namespace

AssetLoader::AssetLoader(std::vector<std::filesystem::path> roots) : roots(std::move(roots)) {}

// The fallback is built once, on the first call that finds no loader installed. Later changes to
// the environment do not reach it, and SetMain(nullptr) returns to that same instance.
AssetLoader& AssetLoader::Main() {
  if (mainLoader) return *mainLoader;
  // Without one installed: the baked folder (if named) and the content folder from the
  // environment, as the test runs set them, else ./content.
  static AssetLoader fallback([] {
    std::vector<std::filesystem::path> roots;
    if (const char* baked = std::getenv("GLIMMORA_BAKED_DIR"); baked && *baked) roots.emplace_back(baked);
    const char* content = std::getenv("GLIMMORA_CONTENT_DIR");
    roots.push_back(content && *content ? std::filesystem::path(content) : std::filesystem::current_path() / "content");
    return roots;
  }());
  return fallback;
}

void AssetLoader::SetMain(AssetLoader* loader) { mainLoader = loader; }

std::optional<std::filesystem::path> AssetLoader::Find(std::string_view path, std::string_view extension) const {
  return FindFirst(path, {extension});
}

std::optional<std::filesystem::path> AssetLoader::FindFirst(std::string_view path,
                                                            std::initializer_list<std::string_view> extensions) const {
  // An empty path would pass the root check and then look for a file named just ".png" in each
  // root.
  if (path.empty()) {
    Log::Error("refused an empty asset path");
    return std::nullopt;
  }
  if (Refuse(path)) return std::nullopt;
  // The extension is the outer loop, so it outranks the root: with a.json in the first root and
  // a.txt in the second, LoadText takes a.txt.
  for (std::string_view extension : extensions) {
    for (const std::filesystem::path& root : roots) {
      // The extension is appended as text because replacing it would damage names with a dot:
      // "v1.2" has to become "v1.2.png".
      std::filesystem::path file = root / (std::string(path) + std::string(extension));
      if (FileExists(file)) return file;
    }
  }
  // Reached only when no root has the file, so a copy in a later root is returned without
  // complaint even while an earlier root's file is pending.
  if (std::optional<std::filesystem::path> pending = PendingFile(path, extensions)) {
    Log::Error("asset " + pending->string() + " was read before its package arrived");
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> AssetLoader::PendingFile(std::string_view path,
                                                              std::initializer_list<std::string_view> extensions) const {
  // Stays silent here: a refused path gets an open gate, and the load behind it logs the refusal.
  if (!StaysInsideRoot(path)) return std::nullopt;
  for (std::string_view extension : extensions) {
    for (const std::filesystem::path& root : roots) {
      std::filesystem::path file = root / (std::string(path) + std::string(extension));
      if (AssetPackages::Main().Pending(file)) return file;
    }
  }
  return std::nullopt;
}

std::function<void(std::function<void()>)> AssetLoader::ArrivalGate(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
  std::optional<std::filesystem::path> pending = PendingFile(path, extensions);
  if (!pending) return [](std::function<void()> start) { start(); };
  // Waits even if another candidate is already there, unlike FindFirst, so a baked file still on
  // its way can win over the authored one. The gate owns the file path, since it may be called
  // after this function returns.
  return [file = std::move(*pending)](std::function<void()> start) {
    AssetPackages::Main().WhenArrived(file, std::move(start));
  };
}

std::vector<AssetLoader::FoundFile> AssetLoader::FindAll(std::string_view folder,
                                                         std::initializer_list<std::string_view> extensions) const {
  if (Refuse(folder)) return {};
  for (const std::filesystem::path& root : roots) {
    // Only reports the problem; the listing goes on with the files that are there.
    if (AssetPackages::Main().PendingBelow(root / folder)) {
      Log::Error("assets of " + (root / folder).string() + " were listed before their package arrived");
    }
  }
  std::map<std::string, std::filesystem::path> byName;  // std::string orders bytes as unsigned
  for (std::string_view extension : extensions) {
    for (const std::filesystem::path& root : roots) {
      std::error_code error;  // a root without this folder simply adds nothing
      // Both the constructor and increment() report through the error code instead of throwing; a
      // failure midway ends this folder but keeps the names already gathered.
      for (auto it = std::filesystem::directory_iterator(root / folder, error);
           !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // try_emplace keeps the first file seen for a name, which gives the earlier extension and
        // then the earlier root precedence.
        if (file.extension() == extension && FileExists(file)) byName.try_emplace(file.stem().string(), file);
      }
    }
  }
  std::vector<FoundFile> found;
  for (auto& [name, file] : byName) found.push_back({name, std::move(file)});
  return found;
}

std::optional<Image> AssetLoader::LoadImage(std::string_view path) const {
  std::optional<std::filesystem::path> file = Find(path, ".png");
  if (!file) return std::nullopt;
  return ReadImage(*file);
}

std::optional<AssetLoader::EncodedPicture> AssetLoader::LoadEncodedImage(std::string_view path) const {
  std::optional<std::filesystem::path> file = Find(path, ".png");
  if (!file) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
  if (!bytes) return std::nullopt;
  // Looks for the size only, so a picture with damaged pixel data can still be returned here.
  const std::optional<PictureSize> size = PngSize(*bytes);
  if (!size) {
    Log::Error("cannot decode PNG " + file->string());
    return std::nullopt;
  }
  return EncodedPicture{std::move(*bytes), *size};
}

std::optional<std::string> AssetLoader::LoadText(std::string_view path) const {
  std::optional<std::filesystem::path> file = FindFirst(path, {".txt", ".json"});
  if (!file) return std::nullopt;
  return ReadTextFile(*file);
}

std::vector<std::pair<std::string, Image>> AssetLoader::LoadAllImages(std::string_view folder) const {
  // Decoding dominates loading a folder of pictures, and the pictures do not depend on each
  // other: decode them on every core, each thread taking every n-th file, then keep name order.
  const std::vector<FoundFile> files = FindAll(folder, {".png"});
  // One slot per file, sized before the threads start: each thread writes only its own elements,
  // so no lock is needed and name order survives.
  std::vector<std::optional<Image>> decoded(files.size());
  constexpr std::size_t kFilesWorthThreads = 16;
  // hardware_concurrency() may return 0 when unknown, which the clamp lifts to 1. With fewer than
  // 16 files the calling thread does all the work.
  const std::size_t threads = files.size() < kFilesWorthThreads
                                  ? 1
                                  : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  auto decode = [&](std::size_t first) {
    // With 20 files and 4 threads, the thread starting at 1 takes files 1, 5, 9, 13 and 17.
    for (std::size_t i = first; i < files.size(); i += threads) decoded[i] = ReadImage(files[i].file);
  };
  std::vector<std::thread> workers;
  for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(decode, t);
  decode(0);
  // The threads use this function's locals by reference, so they must finish before the results
  // are read or the function returns.
  for (std::thread& worker : workers) worker.join();
  std::vector<std::pair<std::string, Image>> images;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (decoded[i]) images.emplace_back(files[i].name, std::move(*decoded[i]));
  }
  return images;
}

std::vector<std::pair<std::string, std::string>> AssetLoader::LoadAllTexts(std::string_view folder) const {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const FoundFile& found : FindAll(folder, {".txt", ".json"})) {
    if (std::optional<std::string> text = ReadTextFile(found.file)) texts.emplace_back(found.name, std::move(*text));
  }
  return texts;
}

AsyncResult<std::optional<Image>> AssetLoader::LoadImageAsync(std::string_view path) const {
  // The job captures copies of the loader and the path, because it may run after the caller's
  // loader or the viewed characters are gone.
  return RunAsyncAfter(ArrivalGate(path, {".png"}),
                       [loader = *this, path = std::string(path)] { return loader.LoadImage(path); });
}

AsyncResult<std::optional<std::string>> AssetLoader::LoadTextAsync(std::string_view path) const {
  return RunAsyncAfter(ArrivalGate(path, {".txt", ".json"}),
                       [loader = *this, path = std::string(path)] { return loader.LoadText(path); });
}

}  // namespace glimmora
