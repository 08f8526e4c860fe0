/*
 * Runs the game in a window: the loading scene is opened, the loop steps the current world until
 * it returns, and then the game settles what it owes and the window's shape is stored.
 */
#include <random>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/base/fatal.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace ember {
namespace {

void Play() {
    const std::string dataPath = UserDataPath("emberwake");
    const std::string shapePath = dataPath + "window.txt";
    Window window("Emberwake", "app/icon#icon", WindowShape::Load(shapePath));
    const AudioDevice audio;
    // Declared before the game, which is given a reference to it, so it is destroyed after the
    // game.
    const SystemClock clock;
    Game game(
        {.dataPath = dataPath, .clock = clock, .seed = std::random_device()(), .designSize = window.DesignSize()});
    game.OpenLoadingScene();
    RunMainLoop(window, [] { World::Current().Step(); });
    game.Quit();
    window.Shape().Save(shapePath);
}

}  // namespace
}  // namespace ember

int main() { return ember::ExitStatusOf("Emberwake", ember::Play); }
