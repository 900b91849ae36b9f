#pragma once
// A fixed-capacity queue between exactly one producer thread and one consumer thread, without
// locks or allocation: the producer only writes `tail`, the consumer only writes `head`.
#include <array>
#include <atomic>
#include <cstddef>

namespace glimmora {

template <class T, std::size_t Capacity>
class SpscRing {
  static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

 public:
  // Producer side. False when full (the item is not queued).
  bool TryPush(const T& item) {
    const std::size_t t = tail.load(std::memory_order_relaxed);
    if (t - head.load(std::memory_order_acquire) == Capacity) return false;
    slots[t & (Capacity - 1)] = item;
    tail.store(t + 1, std::memory_order_release);
    return true;
  }

  // Consumer side. False when empty.
  bool TryPop(T& item) {
    const std::size_t h = head.load(std::memory_order_relaxed);
    if (h == tail.load(std::memory_order_acquire)) return false;
    item = slots[h & (Capacity - 1)];
    head.store(h + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<T, Capacity> slots{};
  alignas(64) std::atomic<std::size_t> head{0};  // next slot to read
  alignas(64) std::atomic<std::size_t> tail{0};  // next slot to write
};

}  // namespace glimmora
