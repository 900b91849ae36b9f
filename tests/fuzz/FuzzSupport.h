#pragma once
// Shared pieces of the fuzz targets. Each target defines LLVMFuzzerTestOneInput; with clang's
// libFuzzer it is driven by the fuzzer, in the ordinary build by FuzzReplay.cpp, which feeds it
// every file of the target's seed corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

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

// A record target's input: its first line names the record, the rest is the text to read.
struct NamedInput {
  std::string_view record;
  std::string_view text;
};
inline std::optional<NamedInput> SplitNamedInput(std::string_view input) {
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return std::nullopt;
  return NamedInput{input.substr(0, newline), input.substr(newline + 1)};
}

// Whatever a loader read must write and read back to the same record.
template <class T>
void ExpectRoundTrip(const T& record) {
  const std::string written = ToJson(record);
  JsonResult<T> again = FromJson<T>(written);
  if (!again || ToJson(again.Value()) != written) Fail("a record read back differs from what was written");
}

}  // namespace glimmora::fuzz
