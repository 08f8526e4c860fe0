/*
 * Hands out indices from one atomic counter, so that each is taken once and whichever thread is
 * free takes the next.
 */
#include "engine/base/run_together.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ember {

void RunTogether(size_t count, unsigned mostThreads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failing;
    const auto takeTurns = [&] {
        try {
            for (size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            // Keeps the threads from starting further work; calls already running still finish.
            next = count;
            const std::scoped_lock lock(failing);
            if (!failure) failure = std::current_exception();
        }
    };
    {
        // Counts this thread too, and hardware_concurrency may return 0.
        const size_t helpers =
            std::min<size_t>({count, mostThreads, std::max(1u, std::thread::hardware_concurrency())});
        std::vector<std::jthread> threads;
        for (size_t i = 1; i < helpers; ++i) threads.emplace_back(takeTurns);
        takeTurns();
    }
    // The jthreads were joined as their block ended, so no lock is needed.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ember
