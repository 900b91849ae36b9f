#pragma once
// The persistent data folder: where the preference store and other saved files live.
#include <filesystem>
#include <optional>
#include <string>

namespace glimmora {

// The value of the environment variable `name` when it is an absolute path, as the XDG rules
// require of the folders they name; none when unset, empty or relative.
std::optional<std::filesystem::path> AbsolutePathFromEnv(const char* name);

// $XDG_DATA_HOME/glimmora, else $HOME/.local/share/glimmora.
std::filesystem::path DefaultDataFolder();

// The folder the game uses: the one set by SetDataFolder, else the default. The app sets it once
// at startup (from its command line), before anything reads it; an empty path restores the
// default.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

// Called once something written under the data folder is complete (a file in place, a store
// commit). In the browser the folder lives in the page's memory and this asks the page to copy
// it into IndexedDB (soon, one copy at a time); elsewhere the write was already durable.
void PersistDataFolder();

// Creates `folder` with its parents when missing. Returns false, with the reason in `whyNot`
// when given, if it cannot be created or is not a folder. Never throws.
bool EnsureFolder(const std::filesystem::path& folder, std::string* whyNot = nullptr);

}  // namespace glimmora
