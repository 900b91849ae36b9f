/*
 * Threads, the caller among them, draw job indexes from one atomic counter until none are left, so
 * each job runs once.
 */
#include "tools/art/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace glimmora {

void RunJobs(const std::vector<std::function<void()>>& jobs, int workers) {
  std::atomic<std::size_t> next = 0;
  auto work = [&] {
    for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
  };
  const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), 1, jobs.size() + 1);
  // The jthread destructors join, so this vector makes the function wait.
  std::vector<std::jthread> threads;
  for (std::size_t i = 1; i < count; ++i) threads.emplace_back(work);
  work();
}

}  // namespace glimmora
