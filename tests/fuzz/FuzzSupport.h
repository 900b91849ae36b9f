#pragma once
// Shared pieces of the fuzz targets. Each target defines LLVMFuzzerTestOneInput; with clang's
// libFuzzer it is driven by the fuzzer, in the ordinary build by FuzzReplay.cpp, which feeds it
// every file of the target's seed corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace glimmora::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run the way a sanitizer finding does, so the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

// Silences the device log: loaders log every refused input, which would drown the fuzzer.
void QuietLog();

// A folder of this process's own under the system's temporary directory, made on first use and
// removed at exit; targets that go through files write their input there.
const std::filesystem::path& ScratchFolder();

// Replaces `file` with `size` bytes of `data`.
void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

}  // namespace glimmora::fuzz
