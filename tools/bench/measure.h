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
    double Mean() const;

private:
    std::vector<double> values_;
};

double Milliseconds(const std::function<void()>& work);

/// Calls of `operator new` since the program began.
size_t AllocationCount();
double ResidentMiB();
double PeakResidentMiB();
/// Hidden ones included.
int ObjectCount();

}  // namespace ember
