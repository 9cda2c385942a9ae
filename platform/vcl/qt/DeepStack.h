// A stack for calls that recurse as deep as the data they walk (internal).
//
// Qt's tree view lays out an expanded path by recursion, a frame for each
// level, so a node a hundred thousand levels down would exhaust the thread's
// stack. Such calls run on a stack of their own instead: a large region
// reserved once per thread, of which only the pages a call reaches are ever
// committed. A call made while one runs on it already goes on there.
//
//   OnDeepStack([&] { view->scrollTo(index); });
//
// f runs on the calling thread, with its thread-local state; what it throws
// reaches the caller. Without the region (the reservation failed) f runs
// where it is called.
#pragma once

#include <functional>

void OnDeepStack(const std::function<void()>& f);

// f is running on the deep stack.
bool OnDeepStackNow();
