/*
 * Creates a uniquely named folder and, on destruction, makes its contents writable again and
 * deletes them, ignoring errors so that cleanup cannot throw.
 */
#include "tests/testkit/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace glimmora::testkit {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Give back write permission first: tests make read-only folders on purpose.
  for (auto it = std::filesystem::recursive_directory_iterator(path, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    // Runs before the iterator steps into a folder, so that folder can be opened.
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  // The iterator does not visit the top folder itself.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path, ignored);
}

}  // namespace glimmora::testkit
