/*
 * Counts allocations, times work and reads memory use for the benchmarks. The replaced global
 * operator new adds to one counter that only grows, so a caller subtracts two readings of
 * AllocationCount around the work.
 */
#include "bench/measure.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numeric>

#include "core/pools/item_pool_controller.h"

namespace {
std::atomic<size_t> allocations = 0;
}

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace ember {
namespace {

double ProcessStatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `field` includes its colon; stod skips the blanks and stops at the unit, so "VmRSS: 2048
        // kB" gives 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

double Now(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

int CountTrees(const std::vector<Object*>& objects, bool pooledOnly) {
    int count = 0;
    for (const Object* object : objects) {
        // An object that is not pooled adds 0, yet its children are still searched.
        count += (!pooledOnly || object->Find<ItemPoolController>()) + CountTrees(object->Children(), pooledOnly);
    }
    return count;
}

}  // namespace

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Nearest rank, without interpolation: of 5 values, 99 percent gives index lround(3.96) = 4,
    // the largest. Needs at least one value.
    return sorted.at(std::lround(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

double Samples::Sum() const { return std::accumulate(values_.begin(), values_.end(), 0.0); }

Timing Time(const std::function<void()>& work) {
    // The thread clock is read last before the work and first after it, so its span holds the
    // least of the measuring itself. Process time sums all threads and can exceed wall time.
    const double process = Now(CLOCK_PROCESS_CPUTIME_ID), wall = Now(CLOCK_MONOTONIC),
                 thread = Now(CLOCK_THREAD_CPUTIME_ID);
    work();
    const double threadEnd = Now(CLOCK_THREAD_CPUTIME_ID);
    return {Now(CLOCK_MONOTONIC) - wall, Now(CLOCK_PROCESS_CPUTIME_ID) - process, threadEnd - thread};
}

size_t AllocationCount() { return allocations; }
double ResidentMiB() { return ProcessStatusMiB("VmRSS:"); }
double PeakResidentMiB() { return ProcessStatusMiB("VmHWM:"); }
int ObjectCount() { return CountTrees(World::Current().Roots(), false); }
int PooledObjectCount() { return CountTrees(World::Current().Roots(), true); }

}  // namespace ember
