#pragma once
// Where whole-game benchmarks find their art: the baked folder of the build the program belongs
// to (<build>/bench/bench_x → <build>/baked) unless GLIMMORA_BAKED_DIR names another, then the
// authored content from GLIMMORA_CONTENT_DIR or ./content, in the order the game looks them up.
#include <filesystem>
#include <vector>

namespace glimmora::bench {

std::vector<std::filesystem::path> BenchAssetRoots();

}  // namespace glimmora::bench
