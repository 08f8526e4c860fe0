/*
 * Opens a window and a world sized to it, builds the scene that the command-line words describe,
 * then steps that world from the main loop.
 */
#include "engine/base/fatal.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "workbench/scenes.h"

int main(int argc, char** argv) {
    using namespace ember;
    return ExitStatusOf("workbench", [&] {
        Window window("Emberwake workbench", "app/icon#icon");
        World world;
        world.Install<Screen>(window.DesignSize());
        BuildTrialScene({argv + 1, argv + argc});
        RunMainLoop(window, [&] { world.Step(); });
    });
}
