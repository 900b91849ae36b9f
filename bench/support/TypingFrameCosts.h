#pragma once
// What a frame of typing text costs beyond its time: the heap allocations it makes and the
// labels it lays out anew, summed over the timed frames and reported per frame.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Tree.h"
#include "engine/ui/UiText.h"

namespace glimmora::bench {

class TypingFrameCosts {
 public:
  // Runs `timedFrame` (which returns the frame's seconds) and counts what it allocated and
  // which of `tree`'s labels it laid out again; returns the frame's seconds.
  template <class TimedFrame>
  double Measure(Tree& tree, TimedFrame timedFrame) {
    labels = tree.FindComponents<UiText>();
    layouts.clear();
    for (const UiText* label : labels) layouts.push_back(label->Layout());
    const long long before = AllocationCount();
    const double seconds = timedFrame();
    allocations += AllocationCount() - before;
    for (std::size_t i = 0; i < labels.size(); ++i) relayouts += labels[i]->Layout() != layouts[i];
    ++frames;
    return seconds;
  }

  void Report(benchmark::State& state) const {
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["relayouts/frame"] = static_cast<double>(relayouts) / static_cast<double>(frames);
  }

 private:
  std::vector<UiText*> labels;
  std::vector<const TextLayout*> layouts;
  long long allocations = 0, relayouts = 0, frames = 0;
};

}  // namespace glimmora::bench
