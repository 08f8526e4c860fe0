/*
 * Plays a hero's trial from the shop through a win, a retry, a loss and the way back, and checks
 * that none of it touches the save. `End` forces either result by repeated blows, and `Progress`
 * turns the whole save into one text that can be compared before and after.
 */
#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "core/save/save_files.h"
#include "support/game_test.h"

namespace ember {
namespace {

using enum EventID;

class Trial : public GameTest {
protected:
    static std::string Progress() {
        std::string text = fmt::format("{} {}", Save().playerCoin, Save().playerGem);
        ForEachSaveFile([&](const auto& file) { text += ToJson(Save().*file.member); });
        return text;
    }

    /// Strikes down the hero, or every enemy that comes, until the result is announced.
    void End(EventID result) {
        // The count is taken first, so a result announced earlier can't end the wait.
        const int before = game.TimesPosted(result);
        ASSERT_TRUE(game.WaitFor(
            [&] {
                if (result == OnLoseTryGame) {
                    Hero().TakenDamage(kEndlessHealth, 1, EffectType::None);
                } else {
                    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy())
                        enemy->NormalDamage(kEndlessHealth);
                }
                return game.TimesPosted(result) > before;
            },
            300));
        game.Wait(0.5f);
    }
};

TEST_F(Trial, IsWonRetriedLostAndLeftWithTheSaveUnchanged) {
    const HeroType tried = HeroType::Lena;
    RunScript(game, "close\ntap storeBtn\ntap herosBtn\nwait 0.2\ntap buyBtn\nwait 0.5");
    // Taken after the tap on `buyBtn`, so whatever that wrote isn't blamed on the trial.
    const std::string before = Progress();

    // The position is kept so that the second tap lands on the same spot even if the button has
    // gone; both may start only one trial.
    const Vec2 tryBtn = ScreenCenter(*FindVisible("tryBtn").at(0));
    game.TapAt(tryBtn);
    game.TapAt(tryBtn);
    game.Wait(4);
    EXPECT_EQ(game.TimesPosted(OnTryGame), 1);
    End(OnWinTryGame);
    EXPECT_TRUE(Shows("You Win In Trial Lena Game!"));

    game.Tap("retryGameBtn");
    game.Wait(4);
    EXPECT_EQ(PlayerManager::ins->CurShowHero().type, tried);
    End(OnLoseTryGame);
    EXPECT_TRUE(Shows("You Lose In Trial Lena Game!"));
    EXPECT_FALSE(Shows("VICTORY"));

    game.Tap("mainBtn");
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("herosBtn") && Shows("Lena"));
    EXPECT_TRUE(FindVisible("detailPopup").empty());
    EXPECT_EQ(Progress(), before);
    game.Relaunch();
    // Compares again after a restart, when the progress has been read back from storage.
    EXPECT_EQ(Progress(), before);
}

}  // namespace
}  // namespace ember
