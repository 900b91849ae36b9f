#include "engine/core/Async.h"

#include <chrono>
#include <deque>

namespace glimmora {
namespace {

// The browser build has no threads (a static host cannot send the headers they need): jobs
// wait in a queue that the frame loop works through between frames, within a time budget. A job
// stays at the front until its last step has run, so nothing queued later overtakes it.
class BackgroundWorker {
 public:
  void Enqueue(std::function<bool()> job) {
    jobs.push_back(std::move(job));
    ++queued;
  }
  std::size_t Queued() const { return queued; }
  bool Idle() const { return jobs.empty(); }
  void WaitIdle() { RunFor(std::chrono::duration<double>::max()); }
  void RunFor(std::chrono::duration<double> budget) {
    const auto start = std::chrono::steady_clock::now();
    // At least one step a call, so a step longer than the budget still gets its turn.
    while (!jobs.empty()) {
      std::function<bool()> job = std::move(jobs.front());
      jobs.pop_front();
      if (!job()) jobs.push_front(std::move(job));  // more steps to come, still first in line
      if (std::chrono::steady_clock::now() - start >= budget) break;
    }
  }

 private:
  std::deque<std::function<bool()>> jobs;
  std::size_t queued = 0;
};

BackgroundWorker& Worker() {
  static BackgroundWorker worker;
  return worker;
}

}  // namespace

void detail::EnqueueBackgroundJob(std::function<bool()> job) { Worker().Enqueue(std::move(job)); }

void WaitForBackgroundJobs() { Worker().WaitIdle(); }

bool FinishBackgroundJobs(double seconds) {
  Worker().RunFor(std::chrono::duration<double>(seconds));
  return Worker().Idle();
}

std::size_t BackgroundJobsQueued() { return Worker().Queued(); }

void RunBackgroundJobsFor(double seconds) { Worker().RunFor(std::chrono::duration<double>(seconds)); }

}  // namespace glimmora
