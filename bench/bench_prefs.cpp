// The cost of one flush that changed one key: with the store holding ~1 MB (an 800 KB string
// among ~2000 small keys) and with an empty store, beside the alternative of rewriting the whole
// store as one JSON file (write + fsync + rename) for the same change. Wall-clock times, medians
// over repetitions.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/io/PrefsStore.h"

namespace glimmora {
namespace {

// A fresh folder under the temporary directory, removed with its contents afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~BenchFolder() { std::filesystem::remove_all(path); }
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

// About 1 MB of values: an 800 KB string and 2000 small keys (ints, floats, 280-byte strings).
void FillStore(PrefsStore& store) {
  store.SetString("album.snapshot", std::string(800 * 1024, 'a'));
  for (int i = 0; i < 2000; ++i) {
    const std::string key = "key." + std::to_string(i);
    switch (i % 3) {
      case 0:
        store.SetInt(key, i);
        break;
      case 1:
        store.SetFloat(key, static_cast<float>(i) * 0.5f);
        break;
      default:
        store.SetString(key, std::string(280, 'x'));
        break;
    }
  }
}

void FlushOneChangedKey(benchmark::State& state, bool fullStore) {
  BenchFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.Path());
  if (fullStore) FillStore(*store);
  store->Flush();
  int counter = 0;
  for (auto _ : state) {
    store->SetInt("counter", ++counter);
    if (!store->Flush()) state.SkipWithError("flush failed");
  }
}

void RewriteWholeStoreAsJson(benchmark::State& state) {
  BenchFolder folder;
  auto store = PrefsStore::InMemory();
  FillStore(*store);
  const std::filesystem::path file = folder.Path() / "prefs.json";
  const std::filesystem::path temp = folder.Path() / "prefs.json.tmp";
  int counter = 0;
  for (auto _ : state) {
    store->SetInt("counter", ++counter);
    const std::string json = store->DumpJson();
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = fd >= 0 && write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size()) &&
                         fsync(fd) == 0;
    if (fd >= 0) close(fd);
    if (!written || std::rename(temp.c_str(), file.c_str()) != 0) state.SkipWithError("JSON rewrite failed");
  }
}

void Configure(benchmark::internal::Benchmark* bench) {
  bench->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(FlushOneChangedKey, full_store_1MB, true)->Apply(Configure);
BENCHMARK_CAPTURE(FlushOneChangedKey, empty_store, false)->Apply(Configure);
BENCHMARK(RewriteWholeStoreAsJson)->Apply(Configure);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
