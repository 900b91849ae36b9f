/*
 * Builds the ordered pair of asset roots for benchmarks, deriving the default baked folder from
 * the running program's own path, so it does not depend on the working folder.
 */
#include "bench/support/BenchAssets.h"

#include <cstdlib>

namespace glimmora::bench {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable, const std::filesystem::path& otherwise) {
  const char* named = std::getenv(variable);
  // A variable set to an empty string counts as unset.
  return named && *named ? std::filesystem::path(named) : otherwise;
}

}  // namespace

std::vector<std::filesystem::path> BenchAssetRoots() {
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return {FolderFromEnvironment("GLIMMORA_BAKED_DIR", build / "baked"),
          FolderFromEnvironment("GLIMMORA_CONTENT_DIR", GLIMMORA_SOURCE_CONTENT_DIR)};
}

}  // namespace glimmora::bench
