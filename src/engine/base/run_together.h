#pragma once

#include <cstddef>
#include <functional>

namespace ember {

/// Runs `work(0)` to `work(count - 1)`, spread over as many as `mostThreads` threads, this one among them. The first
/// failure is thrown again here, once all have stopped.
void RunTogether(size_t count, unsigned mostThreads, const std::function<void(size_t)>& work);

}  // namespace ember
