#pragma once
// The one place that picks the coroutine header. Toolchains whose standard library only ships
// <experimental/coroutine> (the browser build's) get the same names from there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace glimmora::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace glimmora::coro
#else
#include <experimental/coroutine>
namespace glimmora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace glimmora::coro
#endif
