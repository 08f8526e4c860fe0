#include "bench/measure.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>

#include "engine/scene/component.h"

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
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

int CountTrees(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + CountTrees(object->Children());
    return count;
}

}  // namespace

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    return sorted.at(std::lround(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

double Samples::Mean() const {
    return std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

size_t AllocationCount() { return allocations; }
double ResidentMiB() { return ProcessStatusMiB("VmRSS:"); }
double PeakResidentMiB() { return ProcessStatusMiB("VmHWM:"); }
int ObjectCount() { return CountTrees(World::Current().Roots()); }

}  // namespace ember
