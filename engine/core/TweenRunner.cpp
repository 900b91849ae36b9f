/*
 * Keeps tweens in a pool of reusable records and moves them once a frame. Update advances the
 * clock of each free-standing tween and seeks it to that time; a sequence passes its own time on
 * to its steps, so both paths meet in SeekTween, which reads the start value once, applies the
 * progress and completes the tween at its end. Records can move whenever a tween is started, so a
 * reference to one must not be used after a completion action may have run.
 */
#include "engine/core/TweenRunner.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Tree.h"

namespace glimmora {
namespace {

// A tween adds up its frames' float deltas, which drift from the exact sum (30 × 1/60 is not 0.5
// in binary); a delay or a duration is over when its clock is within this much of its end.
constexpr double kTimeEpsilon = 1e-5;
// Seeking here brings any tween to its end.
constexpr double kEnd = std::numeric_limits<double>::infinity();

Vec3 ReadPlacement(const Node& node, TweenPlacement placement) {
  switch (placement) {
    case TweenPlacement::WorldPosition: return node.WorldPosition();
    case TweenPlacement::LocalPosition: return node.localPosition;
    case TweenPlacement::LocalScale: return node.localScale;
    case TweenPlacement::WorldRotation: return node.WorldRotation();
    case TweenPlacement::LocalRotation: return node.localRotation;
  }
  return {};
}

void WritePlacement(Node& node, TweenPlacement placement, Vec3 value) {
  switch (placement) {
    case TweenPlacement::WorldPosition: node.SetWorldPosition(value); break;
    case TweenPlacement::LocalPosition: node.localPosition = value; break;
    case TweenPlacement::LocalScale: node.localScale = value; break;
    case TweenPlacement::WorldRotation: node.SetWorldRotation(value); break;
    case TweenPlacement::LocalRotation: node.localRotation = value; break;
  }
}

// The value at `progress` along the curve `ease`; exactly the end value once done.
TweenChannels Interpolate(const TweenChannels& from, const TweenChannels& to, Ease ease, float progress) {
  if (progress >= 1) return to;
  const float eased = Evaluate(ease, progress);
  TweenChannels value;
  for (int i = 0; i < 4; ++i) value.v[i] = Lerp(from.v[i], to.v[i], eased);
  return value;
}

}  // namespace

// A reused record was already reset by Free, so only the fields that differ from their defaults
// are set here. Growing the pool moves the records, which is why callers take their reference
// after this returns. A negative duration counts as 0.
std::uint32_t TweenRunner::Allocate(Node& target, Kind kind, float duration) {
  std::uint32_t index;
  if (!freeRecords.empty()) {
    index = freeRecords.back();
    freeRecords.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records.size());
    records.emplace_back();
  }
  Record& r = records[index];
  r.live = true;
  r.kind = kind;
  r.target = target.Id();
  r.startFrame = tree.time.frameCount;
  r.duration = std::max(0.0f, duration);
  // Counted by node slot alone, without the generation; EraseTarget compares the full id before
  // freeing anything.
  if (r.target.index >= tweensPerNodeSlot.size()) tweensPerNodeSlot.resize(r.target.index + 1);
  ++tweensPerNodeSlot[r.target.index];
  ++liveCount;
  return index;
}

TweenId TweenRunner::StartPlacement(Node& target, TweenPlacement placement, Vec3 end, float duration) {
  const std::uint32_t index = Allocate(target, Kind::Placement, duration);
  Record& r = records[index];
  r.placement = placement;
  r.to = ToChannels(end);
  return {index, r.generation};
}

TweenId TweenRunner::StartValue(Node& target, ValueGetter get, ValueSetter set, TweenChannels end, float duration) {
  const std::uint32_t index = Allocate(target, Kind::Value, duration);
  Record& r = records[index];
  r.get = std::move(get);
  r.set = std::move(set);
  r.to = end;
  return {index, r.generation};
}

TweenId TweenRunner::StartShake(Node& target, float duration, TweenShake shake) {
  const std::uint32_t index = Allocate(target, Kind::Shake, duration);
  Record& r = records[index];
  r.shake = shake;
  return {index, r.generation};
}

TweenId TweenRunner::StartSequence(Node& owner) {
  const std::uint32_t index = Allocate(owner, Kind::Sequence, 0);
  return {index, records[index].generation};
}

// The pointer holds only until the pool grows. An id of generation 3 finds nothing once its slot
// has moved on to 4.
TweenRunner::Record* TweenRunner::Find(TweenId id) {
  if (!id.Valid() || id.index >= records.size()) return nullptr;
  Record& r = records[id.index];
  return r.live && r.generation == id.generation ? &r : nullptr;
}

const TweenRunner::Record* TweenRunner::Find(TweenId id) const { return const_cast<TweenRunner*>(this)->Find(id); }

void TweenRunner::SetEase(TweenId id, Ease ease) {
  if (Record* r = Find(id)) r->ease = ease;
}

void TweenRunner::SetDelay(TweenId id, float seconds) {
  if (Record* r = Find(id)) r->delay = std::max(0.0f, seconds);
}

void TweenRunner::SetUnscaled(TweenId id, bool unscaled) {
  if (Record* r = Find(id)) r->unscaled = unscaled;
}

void TweenRunner::SetOnComplete(TweenId id, std::function<void()> action) {
  if (Record* r = Find(id)) r->onComplete = std::move(action);
}

// A step's delay and duration are read here, so a delay set on it afterwards does not lengthen the
// sequence. Example: a 0.3 s step is added at 0; joining one with delay 0.1 and duration 0.5 also
// starts it at 0 and makes the length 0.6; the next appended step starts at 0.6.
void TweenRunner::AddStep(TweenId sequenceId, TweenId stepId, bool join) {
  Record* sequence = Find(sequenceId);
  Record* step = Find(stepId);
  if (!sequence || !step) return;
  if (step->kind == Kind::Sequence || step->sequence.Valid() || step->startFrame < tree.time.frameCount) {
    Log::Error("Tween couldn't be added to a sequence: only a tween started in this frame and in no other "
               "sequence can be a step");
    return;
  }
  // From here on Update skips the step: its own clock and unscaled setting no longer matter.
  step->sequence = sequenceId;
  const double start = join ? sequence->lastStepStart : sequence->length;
  sequence->steps.push_back({stepId, start});
  sequence->lastStepStart = start;
  sequence->length = std::max(sequence->length, start + step->delay + step->duration);
}

void TweenRunner::AddDelay(TweenId sequenceId, float seconds) {
  Record* sequence = Find(sequenceId);
  if (!sequence) return;
  // A step joined right after a pause starts with the pause, not after it: with length 0.6 and a
  // pause of 0.2, a joined step starts at 0.6 and an appended one at 0.8.
  sequence->lastStepStart = sequence->length;
  sequence->length += std::max(0.0f, seconds);
}

// Killing a single step leaves its time in the sequence, which then passes over it.
void TweenRunner::Kill(TweenId id, bool complete) {
  if (!Find(id)) return;
  if (complete) {
    Seek(id.index, kEnd);
  } else {
    Free(id.index);
  }
}

void TweenRunner::Update() {
  const Time& time = tree.time;
  for (std::uint32_t i = 0; i < records.size(); ++i) {
    Record& r = records[i];
    // Tweens started in this frame (even by a completion action during this loop) wait for the
    // next one; steps move with their sequence.
    if (!r.live || r.sequence.Valid() || r.startFrame >= time.frameCount) continue;
    r.elapsed += r.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    // The time is passed by value, and `r` is not touched again, because the seek may run an
    // action that grows the pool.
    Seek(i, r.elapsed);
  }
}

void TweenRunner::EraseTarget(NodeId node) {
  if (node.index >= tweensPerNodeSlot.size()) return;
  // The count ends the scan as soon as the slot has no tweens left; freeing a sequence also lowers
  // it for steps on the same node.
  for (std::uint32_t i = 0; i < records.size() && tweensPerNodeSlot[node.index] > 0; ++i) {
    if (records[i].live && records[i].target == node) Free(i);
  }
}

void TweenRunner::Seek(std::uint32_t index, double t) {
  if (records[index].kind == Kind::Sequence) {
    SeekSequence(index, t);
  } else {
    SeekTween(index, t);
  }
}

void TweenRunner::SeekTween(std::uint32_t index, double t) {
  Record& r = records[index];
  if (t < r.delay - kTimeEpsilon) return;
  Node* node = tree.Resolve(r.target);
  if (!node) {
    Free(index);
    return;
  }
  // Read this late, the start value includes what earlier steps of a sequence did to the node.
  if (!r.begun) Begin(r, *node);
  // With duration 0 this holds as soon as the delay is over, so the division below never sees 0.
  // Example: delay 0.5, duration 0.25 and t = 0.6 give progress 0.4.
  const bool done = t >= r.delay + r.duration - kTimeEpsilon;
  Apply(r, *node, done ? 1.0f : static_cast<float>((t - r.delay) / r.duration));
  if (done) Complete(index);
}

// A step's completion action may start tweens (which can move the records) or end this very
// sequence, so the sequence is looked up again by id around every step.
void TweenRunner::SeekSequence(std::uint32_t index, double t) {
  const Record& sequence = records[index];
  if (t < sequence.delay - kTimeEpsilon) return;
  if (!tree.Resolve(sequence.target)) {
    Free(index);
    return;
  }
  // Id, end test and time are worked out before the loop, since `sequence` may dangle after the
  // first step's action.
  const TweenId self{index, sequence.generation};
  const double local = t - sequence.delay;
  const bool done = local >= sequence.length - kTimeEpsilon;
  const double at = done ? kEnd : local;  // a finished sequence finishes every step
  for (std::size_t i = 0; Find(self) && i < records[index].steps.size(); ++i) {
    const Step step = records[index].steps[i];
    // A step not yet due gets a negative time and returns at its delay check: at 0.7, a step
    // starting at 1.0 is sought to -0.3. Finished steps are no longer found, so their actions
    // don't run twice.
    if (Find(step.tween)) Seek(step.tween.index, at - step.start);
  }
  if (done && Find(self)) Complete(index);
}

void TweenRunner::Begin(Record& r, Node& node) {
  r.begun = true;
  switch (r.kind) {
    case Kind::Placement: r.from = ToChannels(ReadPlacement(node, r.placement)); break;
    case Kind::Shake:
      r.from = ToChannels(node.localRotation);
      r.shake.Begin(r.duration);
      break;
    case Kind::Value: r.from = r.get(); break;
    case Kind::Sequence: break;
  }
}

void TweenRunner::Apply(Record& r, Node& node, float progress) {
  switch (r.kind) {
    case Kind::Placement:
      WritePlacement(node, r.placement, FromChannels<Vec3>(Interpolate(r.from, r.to, r.ease, progress)));
      break;
    // The offset is added to the starting rotation, not the current one, so swings don't pile up
    // from frame to frame.
    case Kind::Shake: node.localRotation = FromChannels<Vec3>(r.from) + r.shake.Offset(progress); break;
    case Kind::Value: r.set(Interpolate(r.from, r.to, r.ease, progress)); break;
    case Kind::Sequence: break;
  }
}

void TweenRunner::Complete(std::uint32_t index) {
  // Moved out first, because freeing resets the record and would destroy the action.
  std::function<void()> action = std::move(records[index].onComplete);
  Free(index);  // complete before the action runs: it may look at, kill or restart tweens
  if (action) action();
}

// The recursion goes one level deep, as AddStep refuses sequences as steps. It never grows the
// pool, so `r` stays valid throughout.
void TweenRunner::Free(std::uint32_t index) {
  Record& r = records[index];
  if (!r.live) return;
  for (const Step& step : r.steps) {  // a sequence takes its unfinished steps with it
    if (Find(step.tween)) Free(step.tween.index);
  }
  // Must come before the reset, which clears the target.
  --tweensPerNodeSlot[r.target.index];
  --liveCount;
  // Saved across the reset, which would put the generation back to 1 and let old ids match again.
  const std::uint32_t next = r.generation + 1;
  r = Record{};
  r.generation = next == 0 ? 1 : next;  // 0 is reserved for "no tween"
  freeRecords.push_back(index);
}

}  // namespace glimmora
