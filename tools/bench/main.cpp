// Prints what a few fixed scenes cost. Run it from the release build, on a quiet machine (docs/performance.md).

#include "bench/scenes.h"
#include "engine/base/fatal.h"

int main(int argc, char** argv) {
    using namespace ember;
    return ExitStatusOf("bench", [&] {
        // Memory comes before all else that runs the game in this process, so that the peak is its own.
        const std::pair<std::string_view, void (*)()> scenes[] = {
            {"launch", BenchLaunch}, {"memory", BenchMemory},     {"menus", BenchMenus},
            {"frames", BenchFrames}, {"kits", BenchKits},         {"steps", BenchSteps},
            {"saving", BenchSaving}, {"overdraw", BenchOverdraw}, {"sound", BenchSound}};
        int ran = 0;
        for (const auto& [name, run] : scenes) {
            if (argc > 1 && name != argv[1]) continue;
            run();
            ++ran;
        }
        if (ran == 0)
            Fatal("usage: bench [launch | memory | menus | frames | kits | steps | saving | overdraw | sound]");
    });
}
