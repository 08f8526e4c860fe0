#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace ember {

/// Many readings of one thing.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }

    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }
    double Percentile(double percent) const;
    double Sum() const;
    size_t Count() const { return values_.size(); }
    double Last() const { return values_.back(); }
    double Mean() const { return Sum() / static_cast<double>(values_.size()); }

private:
    std::vector<double> values_;
};

/// In milliseconds. Other programs on the machine stretch the first, but hardly the other two.
struct Timing {
    double wall;
    double process;  ///< On the processor, in all threads: the software renderer has one for each core.
    double thread;   ///< On the processor, in the calling thread.
};

Timing Time(const std::function<void()>& work);

/// Calls of `operator new` since the program began.
size_t AllocationCount();
double ResidentMiB();
double PeakResidentMiB();
/// Hidden ones included.
int ObjectCount();
int PooledObjectCount();

}  // namespace ember
