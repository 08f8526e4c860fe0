#pragma once

#include <gmock/gmock.h>

#include "core/save/game_manager.h"
#include "core/save/save_invariants.h"
#include "core/save/save_views.h"
#include "core/tables/tables.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace ember {

/// A new player's first launch, which a test can quit and launch again.
class SaveTest : public testing::Test, public ToastView {
protected:
    SaveTest() { Launch(); }

    /// Ends the running game as a crash would, with no time stamp.
    void Kill() {
        save.reset();
        folder.reset();
    }

    void Launch() {
        Kill();
        toasts.clear();
        folder.emplace(temp.Path(), Durability::ProcessEnd);
        save.emplace(*folder, clock, tables);
        save->OnStart(random);
        EXPECT_THAT(BrokenInvariants(*save, tables), testing::IsEmpty());
    }

    void Relaunch(LocalTime secondsLater = 0) {
        save->OnQuit();
        clock.Advance(secondsLater);
        Launch();
    }

    void Toatse(const std::string& text) override { toasts.push_back(text); }

    const Tables& tables = ShippedTables();
    TempFolder temp;
    ManualClock clock{*ParseTimeStamp("03/10/2025 18:00:00")};
    Random random;
    std::vector<std::string> toasts;
    std::optional<DataFolder> folder;
    std::optional<GameManager> save;
};

}  // namespace ember
