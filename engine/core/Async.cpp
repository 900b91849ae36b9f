#include "engine/core/Async.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace glimmora {
namespace {

// Jobs run one at a time, in the order given, on one thread of their own; a job's steps run
// back to back.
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

  void Enqueue(std::function<bool()> job) {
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

  bool WaitIdleFor(std::chrono::duration<double> limit) {
    std::unique_lock lock(mutex);
    return idle.wait_for(lock, limit, [this] { return jobs.empty() && !busy; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (jobs.empty()) return;  // stopping with nothing left to do
      std::function<bool()> job = std::move(jobs.front());
      jobs.pop_front();
      busy = true;
      lock.unlock();
      while (!job()) {
      }
      lock.lock();
      busy = false;
      if (jobs.empty()) idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<bool()>> jobs;
  std::size_t queued = 0;
  bool busy = false;
  bool stopping = false;
  std::thread thread;  // last: starts after the members it uses exist
};

// A child made by fork() has no copy of the parent's worker thread (the crash harness forks the
// game mid-run), so it starts a worker of its own and leaves the parent's object untouched: its
// lock may be held by the thread that did not come along.
BackgroundWorker* forkedWorker = nullptr;
bool inForkedChild = false;

BackgroundWorker& Worker() {
  static BackgroundWorker worker;  // joined at exit
  static const int forkHandler = pthread_atfork(nullptr, nullptr, [] {
    inForkedChild = true;
    forkedWorker = nullptr;
  });
  (void)forkHandler;
  if (!inForkedChild) return worker;
  if (!forkedWorker) forkedWorker = new BackgroundWorker();  // the child ends with _exit
  return *forkedWorker;
}

}  // namespace

void detail::EnqueueBackgroundJob(std::function<bool()> job) { Worker().Enqueue(std::move(job)); }

void WaitForBackgroundJobs() { Worker().WaitIdle(); }

bool FinishBackgroundJobs(double seconds) { return Worker().WaitIdleFor(std::chrono::duration<double>(seconds)); }

std::size_t BackgroundJobsQueued() { return Worker().Queued(); }

void RunBackgroundJobsFor(double) {}  // the worker thread runs them

}  // namespace glimmora
