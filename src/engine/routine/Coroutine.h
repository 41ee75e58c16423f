#pragma once
// The C++20 coroutine library, by its standard names. The browser build's
// libc++ (emscripten 3.1.6) ships it only as <experimental/coroutine>,
// which its clang still accepts: the names are brought into std there, so
// the routine code reads the same on every platform.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
