/*
 * Damages the save files one at a time, first alone and then together with the backup copy, and
 * relaunches after each to see that the game starts, its invariants hold and the gems survive.
 */
#include <filesystem>

#include "core/save/save_invariants.h"
#include "core/tables/tables.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/game_test.h"

namespace ember {
namespace {

using DamagedSave = GameTest;

TEST_F(DamagedSave, TheWholeGameStartsWhicheverFileIsDamagedAndKeepsTheRest) {
    constexpr float kGems = 4321;
    Save().SetPlayerGem(kGems);
    game.Relaunch();
    const std::filesystem::path folder = game.Options().saveFolder;
    std::vector<std::filesystem::path> files;
    // Listed once, before any damage; the backup folder is not a regular file and is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    ASSERT_GT(files.size(), 10u);

    for (const bool copyToo : {false, true}) {
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.filename().string() + (copyToo ? " and its copy" : ""));
            // Set afresh each round, as the round before may have lost them.
            Save().SetPlayerGem(kGems);
            // The game is closed first, so that it cannot write over the damage.
            game.Quit();
            ReplaceFile(file, "{\"Items\": [{", false);
            if (copyToo) ReplaceFile(folder / "backup" / file.filename(), "", false);
            game.Relaunch();
            game.ClosePopups();
            EXPECT_TRUE(game.CanTap("campaignBtn"));
            EXPECT_EQ(BrokenInvariants(Save(), ShippedTables()), std::vector<std::string>());
            // Gems may be lost only when the preferences file and its copy are both damaged.
            EXPECT_EQ(Save().playerGem == kGems, !copyToo || file.filename() != Preferences::kFileName);
        }
    }
}

}  // namespace
}  // namespace ember
