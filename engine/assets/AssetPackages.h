#pragma once
// The game's files that arrive after it has started. Natively every file is there from the
// start and nothing is pending. In the browser the page downloads the files in packages (see
// web/glimmora-page.js): the first before the game starts, the rest in the background while the
// loading screen runs, and some (the CJK fonts, the font pieces) only when a text needs them.
// The page tells the game what each package holds and when one has landed in the file system.
//
// Loads ask here when a file is not there: an asynchronous load waits for its package, a
// font waits for its file and asks for its package, and the loading screen waits until the
// background packages are in before it reads the records.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Subject.h"

namespace glimmora {

class AssetPackages {
 public:
  enum class Delivery { Background, OnDemand };

  static AssetPackages& Main();

  // Adds the packages of a listing not yet arrived: {"packages": [{"name": N, "delivery":
  // "start" | "background" | "onDemand", "files": [{"path": P, ...}, ...]}, ...]}. Packages
  // delivered before the start are there already and are left out. False, with an error line,
  // when the text is not such a listing.
  bool AddListing(std::string_view json);
  void AddPackage(std::string name, Delivery delivery, const std::vector<std::string>& files);
  // Who fetches a package fetched on demand (the page); called once per package.
  void SetFetcher(std::function<void(const std::string& package)> fetch);

  // Whether `file` belongs to a package that has not arrived yet.
  bool Pending(const std::filesystem::path& file) const;
  // Whether some file directly in `folder` has not arrived yet.
  bool PendingBelow(const std::filesystem::path& folder) const;
  // Asks for the package of `file` when it is fetched on demand and not asked for yet.
  void Request(const std::filesystem::path& file);
  // Runs `action` once `file` has arrived: at once when it is not pending.
  void WhenArrived(const std::filesystem::path& file, std::function<void()> action);

  // Whether background packages are still downloading, and the share of their bytes in (0..1).
  bool Downloading() const;
  float DownloadedShare() const { return downloadedShare; }
  void SetDownloadedShare(float share) { downloadedShare = share; }

  // The page has written the package's files: what waited for them runs, `arrived` publishes.
  void MarkArrived(std::string_view package);
  // How many packages have arrived: whatever remembers that a file was absent keys on it.
  std::uint64_t Arrivals() const { return arrivals; }
  Subject<std::string> arrived;

  // Forgets every package (tests).
  void Clear();

 private:
  struct Package {
    Delivery delivery = Delivery::Background;
    bool requested = false;
    std::vector<std::function<void()>> waiting;
  };
  Package* Holding(const std::filesystem::path& file);

  mutable std::mutex mutex;  // native loads ask from the background worker
  std::unordered_map<std::string, Package> packages;     // the ones not arrived yet
  std::unordered_map<std::string, std::string> owners;  // file → its package, while pending
  std::function<void(const std::string&)> fetch;
  std::atomic<std::uint64_t> arrivals{0};
  float downloadedShare = 1;
};

}  // namespace glimmora
