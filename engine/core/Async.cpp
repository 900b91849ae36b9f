#include "engine/core/Async.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace glimmora {
namespace {

#if defined(__EMSCRIPTEN__)
// The browser build has no threads (a static host cannot send the headers they need): jobs
// wait in a queue that the frame loop works through between frames, within a time budget.
class BackgroundWorker {
 public:
  void Enqueue(std::function<void()> job) {
    jobs.push_back(std::move(job));
    ++queued;
  }
  std::size_t Queued() const { return queued; }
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
#else
class BackgroundWorker {
 public:
  BackgroundWorker() : thread([this] { Run(); }) {}

  ~BackgroundWorker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Enqueue(std::function<void()> job) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back(std::move(job));
      ++queued;
    }
    wake.notify_all();
  }

  std::size_t Queued() {
    std::lock_guard lock(mutex);
    return queued;
  }

  void WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (jobs.empty()) return;  // stopping with nothing left to do
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      busy = true;
      lock.unlock();
      job();
      lock.lock();
      busy = false;
      if (jobs.empty()) idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<void()>> jobs;
  std::size_t queued = 0;
  bool busy = false;
  bool stopping = false;
  std::thread thread;  // last: starts after the members it uses exist
};
#endif

BackgroundWorker& Worker() {
  static BackgroundWorker worker;
  return worker;
}

}  // namespace

void detail::EnqueueBackgroundJob(std::function<void()> job) { Worker().Enqueue(std::move(job)); }

void WaitForBackgroundJobs() { Worker().WaitIdle(); }

std::size_t BackgroundJobsQueued() { return Worker().Queued(); }

void RunBackgroundJobsFor(double seconds) {
#if defined(__EMSCRIPTEN__)
  Worker().RunFor(std::chrono::duration<double>(seconds));
#else
  (void)seconds;  // the worker thread runs them
#endif
}

}  // namespace glimmora
