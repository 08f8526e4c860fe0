#pragma once

#include "core/save/game_manager.h"
#include "core/services/outside_services.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/screen.h"

namespace ember {

/// All that a game takes from outside. The same setup and input give the same run.
struct GameSetup {
    std::string dataPath;
    const Clock& clock;
    uint64_t seed = 1;
    Vec2 designSize{kDesignWidth, kDesignHeight};
    Durability durability = Durability::PowerLoss;
    const OutsideServices& services = StandInServices();
};

/// One launch of the game: its save and its world, which is then the current one. It needs no window.
class Game {
public:
    explicit Game(const GameSetup& setup);

    /// The first scene, which shows its progress bar and then opens the main one.
    void OpenLoadingScene();
    /// The scene that holds the whole menu and the whole battle field, and is never left.
    void OpenMainScene();

    /// Pays what the player is still owed and stamps the time.
    void Quit();
    /// What quitting stores besides the time: the heroes' gains in a fight still open, and what a panel still owes.
    static void StoreWhatIsOwed();

private:
    const OutsideServices& services_;
    DataFolder folder_;
    GameManager save_;
    World world_;
    bool isStarted_ = false;
};

}  // namespace ember
