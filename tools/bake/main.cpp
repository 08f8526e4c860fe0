#include <fmt/core.h>

#include "bake/bake.h"

int main(int argc, char** argv) {
    using namespace ember::bake;
    if (argc != 3) {
        fmt::print(stderr, "usage: bake SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        // A changed baker may bake differently, so its own contents are part of every fingerprint.
        const Report report = Bake(argv[1], argv[2], Fingerprint("/proc/self/exe"));
        for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
