#pragma once
// Work done off the main thread: `RunAsync(fn)` runs fn on the background worker (a thread;
// in the browser, a queue worked through between frames) and returns an
// `AsyncResult` that the main thread polls (IsDone) or awaits from a timed routine
// (`T& value = co_await result;`). The worker runs jobs one at a time in the order given, so
// writes to one file never overtake each other. A long job can be cut into steps
// (`RunAsyncInSteps`): it still holds its place in that order until its last step.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace glimmora {

template <class T>
class AsyncResult {
 public:
  struct State {
    std::atomic<bool> done{false};
    std::optional<T> value;
  };

  AsyncResult() = default;
  explicit AsyncResult(std::shared_ptr<State> s) : state(std::move(s)) {}

  // An already finished result (for callers that answer at once, e.g. from a cache).
  static AsyncResult Ready(T value) {
    auto s = std::make_shared<State>();
    s->value.emplace(std::move(value));
    s->done.store(true, std::memory_order_release);
    return AsyncResult(std::move(s));
  }

  bool Valid() const { return state != nullptr; }
  bool IsDone() const { return state && state->done.load(std::memory_order_acquire); }
  // Only after IsDone().
  T& Get() const { return *state->value; }

 private:
  std::shared_ptr<State> state;
};

namespace detail {
// Queues a job on the single background worker (started on first use, joined at exit). The
// worker calls `step` until it returns true, before any job queued after it.
void EnqueueBackgroundJob(std::function<bool()> step);
}  // namespace detail

// Like RunAsync, but fn is queued only when `gate` calls the function it is handed (at once or
// later, e.g. once a file has arrived); the result is not done before.
template <class Gate, class Fn>
auto RunAsyncAfter(Gate gate, Fn fn) -> AsyncResult<std::invoke_result_t<Fn>> {
  using T = std::invoke_result_t<Fn>;
  auto state = std::make_shared<typename AsyncResult<T>::State>();
  gate([state, fn = std::move(fn)]() mutable {
    detail::EnqueueBackgroundJob([state, fn = std::move(fn)]() mutable {
      state->value.emplace(fn());
      state->done.store(true, std::memory_order_release);
      return true;
    });
  });
  return AsyncResult<T>(std::move(state));
}

template <class Fn>
auto RunAsync(Fn fn) -> AsyncResult<std::invoke_result_t<Fn>> {
  return RunAsyncAfter([](auto start) { start(); }, std::move(fn));
}

// A job in steps: `step()` returns std::optional<T>, empty while there is more to do, and is
// called again until it gives the value. The worker thread runs the steps back to back; the
// browser's queue runs as many as its budget between two frames allows, so a long job (a PNG
// encode) never makes one long frame there.
template <class Step>
auto RunAsyncInSteps(Step step) -> AsyncResult<typename std::invoke_result_t<Step>::value_type> {
  using T = typename std::invoke_result_t<Step>::value_type;
  auto state = std::make_shared<typename AsyncResult<T>::State>();
  detail::EnqueueBackgroundJob([state, step = std::move(step)]() mutable {
    std::optional<T> value = step();
    if (!value) return false;
    state->value = std::move(value);
    state->done.store(true, std::memory_order_release);
    return true;
  });
  return AsyncResult<T>(std::move(state));
}

// In the browser, where there is no worker thread, runs queued job steps on the calling thread
// for about `seconds` (at least one step when any job is queued); the frame loop calls it
// between frames. Elsewhere the worker thread runs them and this does nothing.
void RunBackgroundJobsFor(double seconds);
// Blocks the calling thread until every job queued so far has run (tests and shutdown only).
void WaitForBackgroundJobs();
// Runs the queued jobs, and those they queue, until none is left (the browser's queue on the
// calling thread; natively it waits for the worker), for at most `seconds`. True when none is
// left. For the app going to the background, when no frame will come to run them.
bool FinishBackgroundJobs(double seconds);
// How many jobs have been queued since start; a caller compares two readings to learn whether
// anything was queued in between.
std::size_t BackgroundJobsQueued();

}  // namespace glimmora
