#include "app/game.h"

#include "app/excution_order.h"
#include "app/shipped_data.h"
#include "battle/hero/player_manager.h"
#include "core/screen/loading_screen.h"
#include "core/tables/tables.h"
#include "menu/shell/loading_pictures.h"
#include "modes/rewards/pending_rewards.h"

namespace ember {

// The shipped data is checked before the save is opened, so that a fault in it touches nothing of the player's.
Game::Game(const GameSetup& setup)
    : services_((CheckShippedData(), setup.services)),
      folder_(setup.dataPath, setup.durability),
      save_(folder_, setup.clock, ShippedTables()),
      world_(setup.seed) {
    world_.Install<Screen>(setup.designSize);
}

void Game::OpenLoadingScene() {
    Object& scene = Instantiate("loadingScene");
    const auto loadAll = [] { return 1.f; };  // The main scene is built faster than a bar could show it.
    BuildLoadingScreen(scene, LoadingPictures().first(1)).SetUpOnLoadMainPageScreen(loadAll, [this, &scene] {
        scene.Destroy();
        OpenMainScene();
    });
}

void Game::OpenMainScene() {
    ExcutionOrder(save_, services_).Run();
    isStarted_ = true;
}

void Game::Quit() {
    // Quitting from the loading scene leaves the save as it was, the offline span included.
    if (!isStarted_) return;
    StoreWhatIsOwed();
    save_.OnQuit();
}

void Game::StoreWhatIsOwed() {
    // Closed in a fight or on its panel, the hero keeps what the fight gave, as leaving it by a button would.
    if (PlayerManager::ins) PlayerManager::ins->SetUpExp();
    PendingRewards::GrantAll();
    GameManager::ins->PayOwed();
}

}  // namespace ember
