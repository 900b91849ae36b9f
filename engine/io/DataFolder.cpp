/*
 * Picks the folder for saved data and creates folders on request. An override held in one static
 * value wins; without it the path is worked out from the environment at each call, so nothing is
 * cached.
 */
#include "engine/io/DataFolder.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include <cstdlib>
#include <optional>
#include <system_error>

namespace glimmora {
namespace {

// A static inside the function is built at first use, so it is ready even for a call made during
// static initialisation.
std::optional<std::filesystem::path>& OverrideFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

std::optional<std::filesystem::path> AbsolutePathFromEnv(const char* name) {
  const char* value = std::getenv(name);
  // An empty value fails here too, its first character being the terminator.
  if (!value || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

std::filesystem::path DefaultDataFolder() {
  if (auto dataHome = AbsolutePathFromEnv("XDG_DATA_HOME")) return *dataHome / "glimmora";
  if (auto home = AbsolutePathFromEnv("HOME")) return *home / ".local" / "share" / "glimmora";
  // No usable home: keep the data beside where the game was started rather than nowhere.
  return std::filesystem::path("glimmora-data");
}

#if defined(__EMSCRIPTEN__)
// The page shell (web/shell.html) defines glimmoraPersist.
EM_JS(void, GlimmoraPersistDataFolder, (), { if (Module.glimmoraPersist) Module.glimmoraPersist(); });
void PersistDataFolder() { GlimmoraPersistDataFolder(); }
#else
void PersistDataFolder() {}
#endif

std::filesystem::path DataFolder() { return OverrideFolder().value_or(DefaultDataFolder()); }

void SetDataFolder(const std::filesystem::path& folder) {
  OverrideFolder() = folder.empty() ? std::nullopt : std::optional(folder);
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* whyNot) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories also returns false when the folder was already there, so `error` decides.
  // If is_directory itself fails, its own reason is kept.
  if (!error && !std::filesystem::is_directory(folder, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (!error) return true;
  if (whyNot) *whyNot = error.message();
  return false;
}

}  // namespace glimmora
