#pragma once
// Runs every tween of one tree, in the tree's tween phase. Game code starts tweens with the
// helpers of engine/core/Tween.h; this is the machinery behind them.
//
// Tweens live in one pooled vector and are named by generational ids: a finished tween's slot is
// reused under a new generation, so an old id simply finds nothing. Each tween refers to its
// target node by NodeId and is erased, without its completion action, when that node is freed.
// Completion actions may start, kill or complete tweens and destroy nodes: a tween is marked
// complete before its action runs, and the pool is walked by index. Getters and setters of value
// tweens must only read and write their value.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/NodeId.h"
#include "engine/core/TweenChannels.h"
#include "engine/core/TweenShake.h"

namespace glimmora {

class Node;
class Tree;

struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no tween

  bool Valid() const { return generation != 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

// The part of a node's placement a tween animates.
enum class TweenPlacement { WorldPosition, LocalPosition, LocalScale, WorldRotation, LocalRotation };

class TweenRunner {
 public:
  using ValueGetter = std::function<TweenChannels()>;
  using ValueSetter = std::function<void(const TweenChannels&)>;

  explicit TweenRunner(Tree& tree) : tree(tree) {}
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // A new tween first moves in the tween phase of the next frame and reads its start value then
  // (after its delay); until then it can be configured and added to a sequence.
  TweenId StartPlacement(Node& target, TweenPlacement placement, Vec3 end, float duration);
  TweenId StartValue(Node& target, ValueGetter get, ValueSetter set, TweenChannels end, float duration);
  TweenId StartShake(Node& target, float duration, TweenShake shake);
  // An empty sequence kept by `owner`; it ends once its last step has.
  TweenId StartSequence(Node& owner);

  // Settings. Ids of tweens that have ended are ignored.
  void SetEase(TweenId id, Ease ease);
  void SetDelay(TweenId id, float seconds);
  void SetUnscaled(TweenId id, bool unscaled);
  void SetOnComplete(TweenId id, std::function<void()> action);
  // Hands `step` to `sequence`: after everything added so far, or with `join` at the same time
  // as the previous step. The sequence's clock drives it from then on.
  void AddStep(TweenId sequence, TweenId step, bool join);
  // Appends a pause to `sequence`.
  void AddDelay(TweenId sequence, float seconds);

  // Ends a tween (a sequence with its steps) at once. With `complete` it first jumps to its end
  // value and runs its completion action (a sequence: every unfinished step's, then its own).
  void Kill(TweenId id, bool complete);
  bool IsActive(TweenId id) const { return Find(id) != nullptr; }
  // Live tweens, sequences and their steps included.
  std::size_t Count() const { return liveCount; }

  // The tween phase of a frame.
  void Update();
  // Erases the tweens of a node that is being freed, without their completion actions.
  void EraseTarget(NodeId node);

 private:
  enum class Kind { Placement, Shake, Value, Sequence };

  struct Step {
    TweenId tween;
    double start = 0;  // seconds into the sequence
  };

  struct Record {
    std::uint32_t generation = 1;
    bool live = false;
    Kind kind = Kind::Placement;
    NodeId target;
    TweenId sequence;             // the sequence that drives this tween, if any
    std::int64_t startFrame = 0;  // the frame it was started in
    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool begun = false;  // the start value has been read
    double elapsed = 0;  // seconds on its clock since it was started, delay included
    TweenChannels from, to;
    std::function<void()> onComplete;
    TweenPlacement placement = TweenPlacement::LocalPosition;  // Placement
    ValueGetter get;                                           // Value
    ValueSetter set;                                           // Value
    TweenShake shake;                                          // Shake
    std::vector<Step> steps;                                   // Sequence
    double length = 0;                                         // Sequence: the end of its last step
    double lastStepStart = 0;                                  // Sequence: where a joined step starts
  };

  std::uint32_t Allocate(Node& target, Kind kind, float duration);
  Record* Find(TweenId id);
  const Record* Find(TweenId id) const;
  // Brings a tween to `t` seconds after its start, delay included; from its end on it completes.
  void Seek(std::uint32_t index, double t);
  void SeekTween(std::uint32_t index, double t);
  void SeekSequence(std::uint32_t index, double t);
  void Begin(Record& r, Node& node);
  void Apply(Record& r, Node& node, float progress);
  void Complete(std::uint32_t index);
  void Free(std::uint32_t index);

  Tree& tree;
  std::vector<Record> records;
  std::vector<std::uint32_t> freeRecords;
  std::vector<std::uint32_t> tweensPerNodeSlot;  // lets EraseTarget skip nodes without tweens
  std::size_t liveCount = 0;
};

}  // namespace glimmora
