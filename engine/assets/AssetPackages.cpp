/*
 * Keeps track of packages still on their way and of which package owns each file. AddListing or
 * AddPackage registers them, Request asks the fetcher for an on-demand one, and WhenArrived parks
 * actions on a package. MarkArrived removes the package with its files, then runs those actions
 * and publishes the name. A file without an entry counts as not pending. The mutex guards both
 * maps and is released before outside code is called.
 */
#include "engine/assets/AssetPackages.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

// Normalizes the text only, without touching the disk: "a/./b" and "a/b" share a key, but a
// relative and an absolute spelling of one file do not.
std::string Key(const std::filesystem::path& file) { return file.lexically_normal().generic_string(); }

bool Fail(const std::string& why) {
  Log::Error("asset packages: unusable listing: " + why);
  return false;
}

}  // namespace

AssetPackages& AssetPackages::Main() {
  static AssetPackages main;
  return main;
}

bool AssetPackages::AddListing(std::string_view json) {
  // With exceptions off, malformed text yields a discarded value, which is no object and so fails
  // the next check.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object() || !root.contains("packages") || !root["packages"].is_array()) return Fail("no package list");
  for (const nlohmann::json& package : root["packages"]) {
    if (!package.is_object() || !package.contains("name") || !package["name"].is_string() ||
        !package.contains("delivery") || !package["delivery"].is_string() || !package.contains("files") ||
        !package["files"].is_array()) {
      return Fail("a package without name, delivery or files");
    }
    const std::string delivery = package["delivery"].get<std::string>();
    if (delivery == "start") continue;
    if (delivery != "background" && delivery != "onDemand") return Fail("unknown delivery \"" + delivery + "\"");
    std::vector<std::string> files;
    for (const nlohmann::json& file : package["files"]) {
      if (!file.is_object() || !file.contains("path") || !file["path"].is_string()) return Fail("a file without path");
      files.push_back(file["path"].get<std::string>());
    }
    AddPackage(package["name"].get<std::string>(), delivery == "onDemand" ? Delivery::OnDemand : Delivery::Background,
               files);
  }
  return true;
}

void AssetPackages::AddPackage(std::string name, Delivery delivery, const std::vector<std::string>& files) {
  std::lock_guard lock(mutex);
  // Copies the name for each file before the next line moves it away. A file listed again passes
  // to the later package.
  for (const std::string& file : files) owners[Key(file)] = name;
  packages[std::move(name)].delivery = delivery;
  if (delivery == Delivery::Background) downloadedShare = 0;
}

void AssetPackages::SetFetcher(std::function<void(const std::string&)> fetcher) { fetch = std::move(fetcher); }

// The caller must hold the mutex, and may use the pointer only while holding it.
AssetPackages::Package* AssetPackages::Holding(const std::filesystem::path& file) {
  auto owner = owners.find(Key(file));
  if (owner == owners.end()) return nullptr;
  auto package = packages.find(owner->second);
  return package == packages.end() ? nullptr : &package->second;
}

bool AssetPackages::Pending(const std::filesystem::path& file) const {
  std::lock_guard lock(mutex);
  return !owners.empty() && owners.count(Key(file)) > 0;
}

bool AssetPackages::PendingBelow(const std::filesystem::path& folder) const {
  std::lock_guard lock(mutex);
  std::string prefix = Key(folder);
  // The closing slash keeps folder "a/hair" from matching "a/hairband/x.png"; the second search
  // below leaves out files in deeper folders.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& [file, package] : owners) {
    if (file.compare(0, prefix.size(), prefix) == 0 && file.find('/', prefix.size()) == std::string::npos) return true;
  }
  return false;
}

void AssetPackages::Request(const std::filesystem::path& file) {
  std::string name;
  {
    std::lock_guard lock(mutex);
    auto owner = owners.find(Key(file));
    if (owner == owners.end()) return;
    Package& package = packages[owner->second];
    // Tested and set under one lock, so concurrent requests fetch a package once.
    if (package.delivery != Delivery::OnDemand || package.requested) return;
    package.requested = true;
    name = owner->second;
  }
  Log::Info("asset packages: fetching " + name + " for " + file.string());
  // Called without the lock, so a fetcher that reports the arrival straight away does not
  // deadlock.
  if (fetch) fetch(name);
}

void AssetPackages::WhenArrived(const std::filesystem::path& file, std::function<void()> action) {
  {
    std::lock_guard lock(mutex);
    // Checking and queueing share one lock; otherwise the package could arrive in between and the
    // action would never run.
    if (Package* package = Holding(file)) {
      package->waiting.push_back(std::move(action));
      return;
    }
  }
  action();
}

bool AssetPackages::Downloading() const {
  std::lock_guard lock(mutex);
  for (const auto& [name, package] : packages) {
    if (package.delivery == Delivery::Background) return true;
  }
  return false;
}

void AssetPackages::MarkArrived(std::string_view name) {
  std::vector<std::function<void()>> waiting;
  {
    std::lock_guard lock(mutex);
    auto package = packages.find(std::string(name));
    if (package == packages.end()) return;
    // Taken out before the erase destroys the package, to be run once the lock is released.
    waiting = std::move(package->second.waiting);
    packages.erase(package);
    for (auto it = owners.begin(); it != owners.end();) {
      it = it->second == name ? owners.erase(it) : std::next(it);
    }
    ++arrivals;
  }
  // Downloading() takes the same mutex, which is not recursive, so this has to follow the locked
  // block.
  if (!Downloading()) downloadedShare = 1;
  // The files are no longer pending by now, so loads started by these actions find them without
  // waiting again.
  for (std::function<void()>& action : waiting) action();
  arrived.Publish(std::string(name));
}

// The arrival count is left as it is, so a value remembered earlier does not come round again.
void AssetPackages::Clear() {
  std::lock_guard lock(mutex);
  packages.clear();
  owners.clear();
  fetch = nullptr;
  downloadedShare = 1;
}

}  // namespace glimmora
