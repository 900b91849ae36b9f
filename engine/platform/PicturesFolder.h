#pragma once
// Where the player keeps pictures: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config when unset), else ~/Pictures. Main thread only.
#include <filesystem>
#include <optional>
#include <string_view>

namespace glimmora {

// The override when one is set, else the player's Pictures folder.
std::filesystem::path PicturesFolder();
// Points PicturesFolder elsewhere (tests and scenario runs save into their output); an empty
// path goes back to the player's folder.
void SetPicturesFolderOverride(const std::filesystem::path& folder);
// Whether an override is set.
bool PicturesFolderOverridden();

// XDG_PICTURES_DIR in the text of a user-dirs.dirs file, with a leading $HOME replaced by
// `home`. None when it is missing, not absolute, or the home folder itself (which that file uses
// to say "no such folder"). The last assignment wins, as when a shell reads the file.
std::optional<std::filesystem::path> PicturesDirFromUserDirs(std::string_view fileText,
                                                            const std::filesystem::path& home);

}  // namespace glimmora
