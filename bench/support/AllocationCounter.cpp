/*
 * Counts each request made through C++ operator new in one process-wide atomic counter, then hands
 * it to malloc or aligned_alloc. The throwing forms pass the result through Checked, while the
 * nothrow forms return null as it comes. Frees never lower the count, and direct malloc calls do
 * not raise it, so a reader takes the difference of two AllocationCount() calls.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every form of operator new and delete is replaced, so nothing slips past the count. They stay
// out of line: inlined, the compiler would pair malloc() with delete and warn.
namespace {

// Constant-initialized, so allocations made while other files run their static initializers
// already count correctly.
std::atomic<long long> allocations{0};

void* Allocate(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which Checked would take for exhaustion and throw; asking for one
  // byte avoids that.
  return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t align = static_cast<std::size_t>(alignment);
  // Rounds up: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
  return std::aligned_alloc(align, (size + align - 1) / align * align);  // size must be a multiple
}

void* Checked(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

// Relaxed order is enough because the number guards no other data; allocations of other threads
// are included.
long long glimmora::bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

[[gnu::noinline]] void* operator new(std::size_t size) { return Checked(Allocate(size)); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return Checked(Allocate(size)); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a) { return Checked(AllocateAligned(size, a)); }
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a) {
  return Checked(AllocateAligned(size, a));
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}
// free() accepts null and memory from both malloc and aligned_alloc, so each delete form below can
// ignore its size and alignment.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
