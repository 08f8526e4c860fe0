#include "core/pools/pool_growth.h"
#include "modes/boss/boss_ladder.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kPlaySeconds = 120;

std::string Grown(const std::map<TemplateKey, int>& before) {
    std::string keys;
    for (const auto& [key, count] : PoolGrowth::Since(before)) keys += fmt::format(" {} {}", key.name, count);
    return keys;
}

/// A fight that can be started again and again the same, though its enemies may roll anew.
struct WarmFightCase {
    std::string name;
    std::function<void(Playtest&)> start;
};

const WarmFightCase kCases[] = {
    {"CampaignLevel", [](Playtest& game) { FightCampaign(game, 3); }},
    // A won slot moves on to another boss, so each try fights the same rung.
    {"BossFight",
     [](Playtest& game) {
         SaveSlot(true, {.bossID = "B1", .bossLevel = 1, .healthPercent = 1});
         FightBoss(game, true);
     }},
    {"DefenseStage", [](Playtest& game) { FightDefense(game, 2); }},
};

struct WarmFightTest : GameTest, testing::WithParamInterface<WarmFightCase> {
    /// What the pools made while the fight loaded, and then while it was played.
    std::pair<std::string, std::string> Play() {
        const std::map<TemplateKey, int> beforeLoad = PoolGrowth::Made();
        GetParam().start(game);
        const std::map<TemplateKey, int> beforePlay = PoolGrowth::Made();
        RunBot(game, kPlaySeconds);
        return {Grown(beforeLoad), Grown(beforePlay)};
    }
};

TEST_P(WarmFightTest, MakesItsObjectsWhileItLoadsAndTheNextTryMakesNone) {
    ChooseTeam(HeroType::MasterYin, HeroType::Ashen);
    const auto [firstLoad, firstPlay] = Play();
    EXPECT_NE(firstLoad, "");
    EXPECT_EQ(firstPlay, "");
    const auto [secondLoad, secondPlay] = Play();
    EXPECT_EQ(secondLoad, "");
    EXPECT_EQ(secondPlay, "");
}

INSTANTIATE_TEST_SUITE_P(, WarmFightTest, testing::ValuesIn(kCases), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ember
