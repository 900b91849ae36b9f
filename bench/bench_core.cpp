// The engine core under load: one FrameHost::RunFrame at 1/60 s with live tweens (long enough that
// none finishes) and waiting routines (none resumes), counting the allocations of the measured
// frames: such steady frames must allocate nothing.
#include <benchmark/benchmark.h>

#include <new>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Tree.h"
#include "engine/core/Tween.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

constexpr float kForever = 1e6f;  // seconds: no tween finishes and no wait ends while measuring

// What a UI element's tweens animate besides its placement.
struct Look : Component {
  float opacity = 1;
  Color tint;
};

// Owns routines; like most components, it has no per-frame hook of its own.
struct Waiter : Component {};

Routine WaitLong() { co_await WaitSeconds{kForever}; }
Routine WaitForFlag(const bool& flag) {
  co_await WaitUntil{[&flag] { return flag; }};
}

// Five tweens on each element, one of each kind: world move, scale, rotation shake, opacity, tint.
void StartTweens(Tree& tree, int count) {
  constexpr Ease kEases[] = {Ease::OutQuad, Ease::OutBack, Ease::InOutCubic, Ease::OutQuart, Ease::InOutExpo};
  Node* panel = nullptr;
  for (int i = 0; i < count / 5; ++i) {
    if (i % 100 == 0) panel = &tree.CreateNode("panel");
    Node& item = panel->CreateChild("item");
    Look& look = item.AddComponent<Look>();
    const Ease ease = kEases[i % 5];
    DoMove(item, {100, 200, 0}, kForever).SetEase(ease);
    DoScale(item, {1.2f, 1.2f, 1}, kForever).SetEase(ease);
    DoShakeRotation(item, kForever, {0, 0, 15}, 1).SetUnscaled(true);
    TweenValue(item, [&look] { return look.opacity; }, [&look](float a) { look.opacity = a; }, 0.0f, kForever);
    TweenValue(item, [&look] { return look.tint; }, [&look](Color c) { look.tint = c; }, Color{1, 0, 0, 1}, kForever)
        .SetDelay(i % 2 ? 0 : kForever);  // half still wait out their delay
  }
}

// Routines on a hundred owners, half waiting on game time, half on a flag that stays false.
void StartRoutines(Tree& tree, int count, const bool& never) {
  std::vector<Waiter*> owners;
  for (int i = 0; i < 100; ++i) owners.push_back(&tree.CreateNode("waiter").AddComponent<Waiter>());
  for (int i = 0; i < count; ++i) {
    Waiter& owner = *owners[static_cast<std::size_t>(i % 100)];
    owner.StartRoutine(i % 2 ? WaitLong() : WaitForFlag(never));
  }
}

void BM_CoreFrame(benchmark::State& state) {
  const int tweenCount = static_cast<int>(state.range(0));
  const int routineCount = static_cast<int>(state.range(1));
  const bool never = false;
  Tree tree;
  StartTweens(tree, tweenCount);
  StartRoutines(tree, routineCount, never);
  FrameHost host(tree);
  FixedStepDriver driver(host);
  driver.Frames(2);  // every tween past its start (shakes draw their path then)

  const long long before = bench::AllocationCount();
  for (auto _ : state) host.RunFrame(FixedStepDriver::kDefaultStep);
  const long long allocated = bench::AllocationCount() - before;

  if (tree.tweens.Count() != static_cast<std::size_t>(tweenCount) ||
      tree.routines.Count() != static_cast<std::size_t>(routineCount)) {
    state.SkipWithError("a tween or routine ended during the measured frames");
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
  state.counters["tweens"] = static_cast<double>(tree.tweens.Count());
  state.counters["routines"] = static_cast<double>(tree.routines.Count());
}
BENCHMARK(BM_CoreFrame)
    ->ArgNames({"tweens", "routines"})
    ->Args({10000, 10000})
    ->Args({10000, 0})
    ->Args({0, 10000})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
