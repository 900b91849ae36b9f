#include "game/services/SdkServiceManager.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Async.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/DataFolder.h"
#include "engine/net/HttpClient.h"

namespace glimmora {
namespace {

// The data folder (made when the store was opened) is there and may be written to.
bool FolderUsable(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableHttp: return "UnavailableHttp";
    case DependencyStatus::UnavailableDataFolder: return "UnavailableDataFolder";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

const std::vector<ISdkService*>& SdkServiceManager::Services() {
  if (!collected) {
    services = GetNode().FindComponentsInChildren<ISdkService>(true);
    collected = true;
  }
  return services;
}

void SdkServiceManager::OnShow() {
  if (started) return;
  started = true;
  StartRoutine(CheckDependencies(), "checkDependencies");
}

Routine SdkServiceManager::CheckDependencies() {
  // From the next frame on: every handle below has been created and shown by then.
  co_await WaitNextFrame{};
  // The HTTP stack starts on the main thread: its TLS library keeps per-thread state that only
  // the threads it was made on give back.
  DependencyStatus result = DependencyStatus::UnavailableHttp;
  if (HttpClient::Initialise()) {
    const AsyncResult<bool> pending = RunAsync([folder = DataFolder()] { return FolderUsable(folder); });
    const bool folderUsable = co_await pending;
    result = folderUsable ? DependencyStatus::Available : DependencyStatus::UnavailableDataFolder;
  }
  if (result != DependencyStatus::Available) {
    Log::Error(std::string("cloud services: dependency check failed: ") + DependencyStatusName(result));
  }
  for (ISdkService* service : Services()) service->InitSdkService(result);
}

}  // namespace glimmora
