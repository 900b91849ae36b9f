#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the tree once per frame.
//
//   Routine Blink(Node& icon) {
//     for (;;) {
//       icon.SetActive(!icon.ActiveSelf());
//       co_await WaitSeconds{0.5f};
//     }
//   }
//   component.StartRoutine(Blink(icon), "blink");
//
// A routine can await: WaitSeconds (game time), WaitRealSeconds, WaitNextFrame, WaitEndOfFrame,
// WaitUntil(predicate), another Routine (runs nested and resumes the caller when it ends), or an
// AsyncResult (resumes once the background work is done, yielding its value).
// Write routines as member or free functions taking what they need by value or reference to
// long-lived objects: a lambda's captures die with the lambda, before the routine runs.
// Waits other than WaitEndOfFrame (and ready predicates) always resume in a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Coroutine.h"

namespace glimmora {

class Component;
class RoutineScheduler;
struct Time;

struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};

// What a suspended routine waits for.
struct RoutineWait {
  // Background: an AsyncResult, the predicate telling when it is done.
  enum class Kind { None, NextFrame, EndOfFrame, GameTime, RealTime, Predicate, Background };
  Kind kind = Kind::None;
  double until = 0;
  std::function<bool()> predicate;
};

namespace detail {
struct RoutineTask;
}

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    detail::RoutineTask* task = nullptr;
    coro::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if nested

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // A finished routine stays suspended at its end; whoever resumed it sees it done and goes
    // on with its parent, if any (no symmetric transfer: the browser build has no tail calls).
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    auto await_transform(WaitSeconds wait);
    auto await_transform(WaitRealSeconds wait);
    auto await_transform(WaitNextFrame);
    auto await_transform(WaitEndOfFrame);
    auto await_transform(WaitUntil wait);
    auto await_transform(Routine&& child);
    template <class T>
    auto await_transform(AsyncResult<T> result);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  Handle Release() { return std::exchange(handle, {}); }
  Handle Get() const { return handle; }

 private:
  Handle handle;
};

struct RoutineHandle {
  std::uint64_t id = 0;
  bool Valid() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {

struct RoutineTask {
  std::uint64_t id = 0;
  Component* owner = nullptr;
  std::string name;
  Routine::Handle root;
  Routine::Handle current;  // innermost routine to resume
  RoutineWait wait;
  std::int64_t suspendFrame = 0;
  bool suspendedInEndOfFrame = false;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  RoutineScheduler* scheduler = nullptr;

  void Suspend(Routine::Handle at, RoutineWait::Kind kind, double until = 0);
  double Now(bool real) const;
};

// Suspends the routine until the scheduler sees its wait satisfied.
struct WaitAwaiter {
  RoutineTask* task;
  RoutineWait::Kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    const bool real = kind == RoutineWait::Kind::RealTime;
    const bool timed = kind == RoutineWait::Kind::GameTime || real;
    task->Suspend(h, kind, timed ? task->Now(real) + seconds : 0);
  }
  void await_resume() const noexcept {}
};

struct PredicateAwaiter {
  RoutineTask* task;
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) {
    task->wait.predicate = std::move(predicate);
    task->Suspend(h, RoutineWait::Kind::Predicate);
  }
  void await_resume() const noexcept {}
};

template <class T>
struct AsyncAwaiter {
  RoutineTask* task;
  AsyncResult<T> result;
  bool await_ready() const { return result.IsDone(); }
  void await_suspend(Routine::Handle h) {
    task->wait.predicate = [r = result] { return r.IsDone(); };
    task->Suspend(h, RoutineWait::Kind::Background);
  }
  T& await_resume() const { return result.Get(); }
};

// Runs a nested routine at once, in the caller's step. The caller goes on at once when the
// child ends in that step; otherwise the scheduler resumes the caller when the child ends.
struct ChildAwaiter {
  RoutineTask* task;
  Routine child;
  bool await_ready() const noexcept { return !child.Get(); }
  bool await_suspend(Routine::Handle parent) {
    Routine::Handle h = child.Get();
    h.promise().task = task;
    h.promise().parent = parent;
    task->current = h;
    h.resume();
    if (!h.done()) return true;
    task->current = parent;
    return false;
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

inline auto Routine::promise_type::await_transform(WaitSeconds wait) {
  return detail::WaitAwaiter{task, RoutineWait::Kind::GameTime, wait.seconds};
}
inline auto Routine::promise_type::await_transform(WaitRealSeconds wait) {
  return detail::WaitAwaiter{task, RoutineWait::Kind::RealTime, wait.seconds};
}
inline auto Routine::promise_type::await_transform(WaitNextFrame) {
  return detail::WaitAwaiter{task, RoutineWait::Kind::NextFrame, 0};
}
inline auto Routine::promise_type::await_transform(WaitEndOfFrame) {
  return detail::WaitAwaiter{task, RoutineWait::Kind::EndOfFrame, 0};
}
inline auto Routine::promise_type::await_transform(WaitUntil wait) {
  return detail::PredicateAwaiter{task, std::move(wait.predicate)};
}
inline auto Routine::promise_type::await_transform(Routine&& child) {
  return detail::ChildAwaiter{task, std::move(child)};
}
template <class T>
auto Routine::promise_type::await_transform(AsyncResult<T> result) {
  return detail::AsyncAwaiter<T>{task, std::move(result)};
}

// Owns and resumes every routine of one tree.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine, std::string name);
  void Stop(RoutineHandle handle);
  void Stop(const Component* owner, std::string_view name);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // The routine phase of a frame: resumes every routine whose wait is over.
  void ResumeWaiting();
  // The end-of-frame phase: resumes routines that await the end of this frame.
  void ResumeEndOfFrame();
  // Outside any frame (the app going to the background): resumes the routines whose background
  // work is done, in this frame too, and nothing else. True when it resumed any.
  bool ResumeFinishedBackgroundWaits();

 private:
  friend struct detail::RoutineTask;
  using TaskPtr = std::unique_ptr<detail::RoutineTask>;

  void Resume(detail::RoutineTask& task);
  void RequestStop(detail::RoutineTask& task);
  bool Ready(const detail::RoutineTask& task) const;
  void Compact();

  const Time& time;
  std::vector<TaskPtr> tasks;
  std::uint64_t lastId = 0;
  bool inEndOfFrame = false;
  bool needsCompact = false;
};

}  // namespace glimmora
