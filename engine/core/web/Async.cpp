#include "engine/core/Async.h"

#include <chrono>
#include <deque>

namespace glimmora {
namespace {

// The browser build has no threads (a static host cannot send the headers they need): jobs
// wait in a queue that the frame loop works through between frames, within a time budget.
class BackgroundWorker {
 public:
  void Enqueue(std::function<void()> job) {
    jobs.push_back(std::move(job));
    ++queued;
  }
  std::size_t Queued() const { return queued; }
  bool Idle() const { return jobs.empty(); }
  void WaitIdle() { RunFor(std::chrono::duration<double>::max()); }
  void RunFor(std::chrono::duration<double> budget) {
    const auto start = std::chrono::steady_clock::now();
    // At least one job a call, so a job longer than the budget still gets its turn.
    while (!jobs.empty()) {
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      job();  // may queue more: they run in this call too while the budget lasts
      if (std::chrono::steady_clock::now() - start >= budget) break;
    }
  }

 private:
  std::deque<std::function<void()>> jobs;
  std::size_t queued = 0;
};

BackgroundWorker& Worker() {
  static BackgroundWorker worker;
  return worker;
}

}  // namespace

void detail::EnqueueBackgroundJob(std::function<void()> job) { Worker().Enqueue(std::move(job)); }

void WaitForBackgroundJobs() { Worker().WaitIdle(); }

bool FinishBackgroundJobs(double seconds) {
  Worker().RunFor(std::chrono::duration<double>(seconds));
  return Worker().Idle();
}

std::size_t BackgroundJobsQueued() { return Worker().Queued(); }

void RunBackgroundJobsFor(double seconds) { Worker().RunFor(std::chrono::duration<double>(seconds)); }

}  // namespace glimmora
