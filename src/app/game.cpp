#include "app/game.h"

#include "app/excution_order.h"
#include "core/tables/tables.h"

namespace ember {

Game::Game(const GameSetup& setup)
    : services_(setup.services),
      folder_(setup.dataPath, setup.durability),
      save_(folder_, setup.clock, ShippedTables()),
      world_(setup.seed) {
    world_.Install<Screen>(setup.designSize);
}

void Game::OpenLoadingScene() { OpenMainScene(); }

void Game::OpenMainScene() {
    ExcutionOrder(save_, services_).Run();
    isStarted_ = true;
}

void Game::Quit() {
    // Quitting from the loading scene leaves the save as it was, the offline span included.
    if (!isStarted_) return;
    save_.OnQuit();
}

}  // namespace ember
