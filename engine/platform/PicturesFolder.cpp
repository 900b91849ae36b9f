/*
 * Chooses the folder by falling through its sources: an override kept in a function-local static,
 * then the last matching assignment in user-dirs.dirs, then "Pictures" under the home folder. The
 * file's text is cut into trimmed lines, the value is unquoted, and only then is a leading home
 * variable expanded. A source that yields nothing usable gives way to the next, so callers get a
 * path even when HOME is unusable.
 */
#include "engine/platform/PicturesFolder.h"

#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace glimmora {
namespace {

std::filesystem::path& OverrideFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The value of a shell assignment: "quoted, with \" escapes" or a bare word.
std::string UnquoteValue(std::string_view raw) {
  // A bare word ends at the first blank or '#', so /data/pics # mine gives /data/pics.
  if (raw.empty() || raw.front() != '"') return std::string(raw.substr(0, raw.find_first_of(" \t#")));
  std::string value;
  for (std::size_t i = 1; i < raw.size() && raw[i] != '"'; ++i) {
    // Stepping over the backslash takes the next character literally, so an escaped quote does not
    // end the loop: "a\"b" gives a"b.
    if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
    value += raw[i];
  }
  return value;
}

// "$HOME/Pictures" or "${HOME}/Pictures" → home/Pictures; absolute paths stay; others are none.
std::optional<std::filesystem::path> ExpandHome(std::string_view value, const std::filesystem::path& home) {
  for (std::string_view variable : {"$HOME", "${HOME}"}) {
    if (value.substr(0, variable.size()) != variable) continue;
    const std::string_view rest = value.substr(variable.size());
    if (!rest.empty() && rest.front() != '/') continue;  // $HOMEWORK is not $HOME
    if (home.empty()) return std::nullopt;
    // relative_path drops the leading slash; joining an absolute "/Pictures" would discard home
    // altogether.
    return home / std::filesystem::path(rest).relative_path();
  }
  if (value.empty() || value.front() != '/') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> PicturesDirFromUserDirs(std::string_view fileText,
                                                            const std::filesystem::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::optional<std::string> value;
  while (!fileText.empty()) {
    const std::size_t end = fileText.find('\n');
    const std::string_view line = Trim(fileText.substr(0, end));
    fileText = end == std::string_view::npos ? std::string_view{} : fileText.substr(end + 1);
    // The key must open the trimmed line, so an assignment behind a '#' is passed over.
    if (line.substr(0, kKey.size()) == kKey) value = UnquoteValue(line.substr(kKey.size()));
  }
  if (!value) return std::nullopt;
  std::optional<std::filesystem::path> folder = ExpandHome(*value, home);
  // Joining "" gives both sides a trailing slash, so /home/u and /home/u/ compare equal.
  if (folder && (*folder / "").lexically_normal() == (home / "").lexically_normal()) return std::nullopt;
  return folder;
}

std::filesystem::path PicturesFolder() {
  if (!OverrideFolder().empty()) return OverrideFolder();
  const std::filesystem::path home = AbsolutePathFromEnv("HOME").value_or(std::filesystem::path());
  const std::optional<std::filesystem::path> configHome = AbsolutePathFromEnv("XDG_CONFIG_HOME");
  const std::filesystem::path config = configHome ? *configHome : home / ".config";
  // Read quietly: most systems without the xdg-user-dirs tool have no such file.
  const std::filesystem::path userDirs = config / "user-dirs.dirs";
  if (FileExists(userDirs)) {
    if (std::optional<std::string> text = ReadTextFile(userDirs)) {
      if (auto folder = PicturesDirFromUserDirs(*text, home)) return *folder;
    }
  }
  return home.empty() ? std::filesystem::path("Pictures") : home / "Pictures";
}

void SetPicturesFolderOverride(const std::filesystem::path& folder) { OverrideFolder() = folder; }

bool PicturesFolderOverridden() { return !OverrideFolder().empty(); }

}  // namespace glimmora
