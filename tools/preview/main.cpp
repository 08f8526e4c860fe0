/*
 * Matches the first plain word of the command line against a table of sheet makers, lets the
 * matching one build a sheet from the options, and saves it. The exit status is 0 for a saved
 * sheet, 1 for a FatalError and 2 when only the usage was printed.
 */
#include <cstdio>

#include "engine/base/fatal.h"
#include "preview/sheets.h"

namespace ember {
namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    Sheet (*make)(const PreviewOptions&);
};

constexpr Command kCommands[] = {
    {"rig", "RIG [ANIMATION...]  [--skin NAME] [--frames N] [--travel UNITS_A_SECOND]", AnimationSheet},
    {"lineup", "RIG[:SKIN]...  [--animation NAME] [--time SECONDS]", LineUpSheet},
    {"atlas", "ATLAS...", AtlasSheet},
    {"effect", "FILE[#EFFECT]...  [--frames N] [--travel UNITS_A_SECOND]", EffectSheet},
};

int Run(const PreviewOptions& options) {
    for (const Command& command : kCommands) {
        // A known command without names falls through to the usage too, so a maker is sure of at
        // least one name.
        if (command.name != options.command || options.names.empty()) continue;
        SaveSheet(command.make(options), options);
        return 0;
    }
    for (const Command& command : kCommands) fmt::print(stderr, "preview {} {}\n", command.name, command.usage);
    fmt::print(stderr, "Each takes [-o FILE.png] [--zoom FACTOR] [--dark] [--clean].\n");
    return 2;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    try {
        return ember::Run(ember::ParsePreviewOptions({argv + 1, argv + argc}));
    } catch (const ember::FatalError& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return 1;
    }
}
