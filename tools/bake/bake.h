#pragma once

#include "bake/job.h"

namespace ember::bake {

struct Report {
    std::vector<std::string> baked;  ///< The sources that were not up to date.
    std::vector<std::string> errors;
};

/// Brings the output folder up to date with the sources, in parallel. A faulty source does not stop
/// the others. Everything is baked again when `bakerVersion` differs from the last run's.
Report Bake(const Path& sourceRoot, const Path& outputRoot, size_t bakerVersion);

}  // namespace ember::bake
