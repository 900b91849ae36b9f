#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes out of scope.
#include <filesystem>

namespace glimmora::testkit {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& child) const { return path / child; }

 private:
  std::filesystem::path path;
};

}  // namespace glimmora::testkit
