#pragma once
// A small worker pool for the baker: rendering is one external process per picture, so the bake
// keeps several running at once.
#include <functional>
#include <vector>

namespace glimmora {

// Runs every job on up to `workers` threads and returns once all have finished. Jobs must not
// touch each other's data.
void RunJobs(const std::vector<std::function<void()>>& jobs, int workers);

}  // namespace glimmora
