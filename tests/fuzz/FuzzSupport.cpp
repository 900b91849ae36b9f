/*
 * Gives the fuzz targets process-wide helpers whose one-time setup sits in function-local statics,
 * so repeated calls from each input reuse the same log sink and folder.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/core/Log.h"

namespace glimmora::fuzz {
namespace {

struct Scratch {
  std::filesystem::path path;
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-fuzz-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name only after this
    // call.
    if (!mkdtemp(pattern.data())) Fail("cannot make a scratch folder");
    path = pattern;
  }
  ~Scratch() {
    // With an error_code, a failed removal is not thrown out of the destructor, which would
    // terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

void QuietLog() {
  static const bool quiet = [] {
    Log::SetSink([](LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

const std::filesystem::path& ScratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Fail("cannot write the input file");
}

}  // namespace glimmora::fuzz
