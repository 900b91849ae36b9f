#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace glimmora {
namespace {
// Sums of fixed steps drift below the exact value (30 × 1/60 < 0.5 in binary); a wait is over
// when the clock is within this much of its end.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

void detail::RoutineTask::Suspend(Routine::Handle at, RoutineWait::Kind kind, double until) {
  current = at;
  wait.kind = kind;
  wait.until = until;
  if (kind != RoutineWait::Kind::Predicate && kind != RoutineWait::Kind::Background) wait.predicate = nullptr;
  suspendFrame = scheduler->time.frameCount;
  suspendedInEndOfFrame = scheduler->inEndOfFrame;
}

double detail::RoutineTask::Now(bool real) const { return real ? scheduler->time.realTime : scheduler->time.time; }

RoutineScheduler::~RoutineScheduler() {
  for (TaskPtr& task : tasks) {
    if (task->root) task->root.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
  Routine::Handle root = routine.Release();
  if (!root) return {};
  auto task = std::make_unique<detail::RoutineTask>();
  task->id = ++lastId;
  task->owner = owner;
  task->name = std::move(name);
  task->root = root;
  task->current = root;
  task->scheduler = this;
  root.promise().task = task.get();
  if (owner) ++owner->routineCount;
  detail::RoutineTask& ref = *task;
  tasks.push_back(std::move(task));
  Resume(ref);  // the first step runs at once, in the caller's frame
  return ref.finished || ref.stopRequested ? RoutineHandle{} : RoutineHandle{ref.id};
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
  task.running = true;
  task.wait.kind = RoutineWait::Kind::None;
  task.current.resume();
  // A nested routine that ended hands its step on to the routine that awaited it.
  while (task.current.done() && task.current.promise().parent) {
    task.current = task.current.promise().parent;
    task.current.resume();
  }
  if (task.current.done()) task.finished = true;
  task.running = false;
  if (task.finished || task.stopRequested) RequestStop(task);
}

// Ends a task: destroys its coroutine frames (nested children go with their parent's frame).
// A task that is running right now (it stopped itself, or hid its owner) is ended as soon as
// its current step suspends.
void RoutineScheduler::RequestStop(detail::RoutineTask& task) {
  task.stopRequested = true;
  if (task.running || !task.root) return;
  Routine::Handle root = std::exchange(task.root, {});
  if (task.owner) --task.owner->routineCount;
  task.owner = nullptr;
  needsCompact = true;
  root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (TaskPtr& task : tasks) {
    if (task->id == handle.id && task->root) RequestStop(*task);
  }
}

void RoutineScheduler::Stop(const Component* owner, std::string_view name) {
  for (TaskPtr& task : tasks) {
    if (task->owner == owner && task->root && task->name == name) RequestStop(*task);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  if (!owner || owner->routineCount == 0) return;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->owner == owner && tasks[i]->root) RequestStop(*tasks[i]);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.Valid() && std::any_of(tasks.begin(), tasks.end(), [&](const TaskPtr& t) {
           return t->id == handle.id && t->root && !t->stopRequested;
         });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(tasks.begin(), tasks.end(), [](const TaskPtr& t) {
    return t->root && !t->stopRequested;
  }));
}

bool RoutineScheduler::Ready(const detail::RoutineTask& task) const {
  using Kind = RoutineWait::Kind;
  if (!task.root || task.running || task.stopRequested) return false;
  if (task.wait.kind == Kind::EndOfFrame) {
    return inEndOfFrame && (task.suspendFrame < time.frameCount || !task.suspendedInEndOfFrame);
  }
  if (inEndOfFrame || task.suspendFrame >= time.frameCount) return false;
  switch (task.wait.kind) {
    case Kind::NextFrame: return true;
    case Kind::GameTime: return time.time >= task.wait.until - kTimeEpsilon;
    case Kind::RealTime: return time.realTime >= task.wait.until - kTimeEpsilon;
    case Kind::Predicate:
    case Kind::Background: return task.wait.predicate();
    case Kind::None:
    case Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::ResumeWaiting() {
  // Routines started during this pass already ran their first step; they wait for next frame.
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Ready(*tasks[i])) Resume(*tasks[i]);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  inEndOfFrame = true;
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Ready(*tasks[i])) Resume(*tasks[i]);
  }
  inEndOfFrame = false;
  Compact();
}

bool RoutineScheduler::ResumeFinishedBackgroundWaits() {
  bool resumed = false;
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::RoutineTask& task = *tasks[i];
    if (!task.root || task.running || task.stopRequested || task.wait.kind != RoutineWait::Kind::Background) continue;
    if (!task.wait.predicate()) continue;
    Resume(task);
    resumed = true;
  }
  Compact();
  return resumed;
}

void RoutineScheduler::Compact() {
  if (!needsCompact) return;
  std::erase_if(tasks, [](const TaskPtr& t) { return !t->root; });
  needsCompact = false;
}

}  // namespace glimmora
