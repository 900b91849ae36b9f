// Analytics on the frame path and on the way out.
// - One event logged on the main thread (AnalyticHandle::LogEvent into the durable queue):
//   wall-clock time, median over repetitions, and the disk reads and writes the calling thread
//   made meanwhile (its own I/O system calls, from /proc/thread-self/io): the queue's file is
//   written by the background worker, so they stay 0.
// - 10,000 queued events uploaded in batches to a collector on this machine, until the queue
//   is empty: the uploader ticked as frames would, with the HTTP thread and the worker doing
//   the work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Async.h"
#include "engine/core/Tree.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/AnalyticsQueue.h"
#include "game/services/AnalyticsUploader.h"
#include "tests/testkit/LocalHttpServer.h"
#include "tests/testkit/RunConsent.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// The read and write system calls this thread has made so far.
long long ThreadIoCalls() {
  std::ifstream io("/proc/thread-self/io");
  long long calls = 0;
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "syscr:" || key == "syscw:") calls += value;
  }
  return calls;
}

void BM_LogOneEvent(benchmark::State& state) {
  testkit::TempDir dir;
  auto queue = AnalyticsQueue::Open(dir / AnalyticsQueue::kFileName);
  AnalyticsQueue::Install(queue.get());
  Tree tree;
  AnalyticHandle& handle = tree.CreateNode("AnalyticHandle").AddComponent<AnalyticHandle>();
  handle.InitSdkService(DependencyStatus::Available);
  // What reading the counters costs by itself, taken off below.
  const long long first = ThreadIoCalls();
  const long long reading = ThreadIoCalls() - first;
  const long long before = ThreadIoCalls();
  for (auto _ : state) handle.LogEvent("UI_click", "button", "button_story");
  state.counters["main_thread_io_calls"] = static_cast<double>(ThreadIoCalls() - before - reading);
  AnalyticsQueue::Install(nullptr);
  WaitForBackgroundJobs();
}
// A bounded count: every event logged is also written by the worker before the next run.
BENCHMARK(BM_LogOneEvent)->Iterations(20000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Upload10000Events(benchmark::State& state) {
  constexpr int kEvents = 10000;
  testkit::LocalHttpServer collector;
  collector.Serve("/collect", {.status = 204});
  const testkit::RunConsent consent(true);
  for (auto _ : state) {
    state.PauseTiming();
    testkit::TempDir dir;
    auto queue = AnalyticsQueue::Open(dir / AnalyticsQueue::kFileName);
    for (int i = 0; i < kEvents; ++i) {
      queue->Add({.name = "UI_click", .params = {{"button", "button_" + std::to_string(i % 7)}}});
    }
    queue->JsonLines();  // all written
    AnalyticsUploader uploader;
    uploader.queue = queue.get();
    uploader.settings.url = collector.Url("/collect");
    state.ResumeTiming();
    // Ticks as a 60 Hz game would, but without sleeping between frames.
    for (;;) {
      uploader.Tick(0);
      if (uploader.Idle() && uploader.NextAttempt() > 0) break;  // the queue was found empty
      std::this_thread::yield();
    }
    state.PauseTiming();
    if (!queue->JsonLines().empty()) state.SkipWithError("events left in the queue");
    state.ResumeTiming();
  }
  state.counters["requests"] = static_cast<double>(collector.Requests().size());
}
BENCHMARK(BM_Upload10000Events)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
