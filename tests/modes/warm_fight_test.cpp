#include "core/pools/pool_growth.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr int kLevel = 3;
constexpr float kPlaySeconds = 120;

std::string Grown(const std::map<TemplateKey, int>& before) {
    std::string keys;
    for (const auto& [key, count] : PoolGrowth::Since(before)) keys += fmt::format(" {} {}", key.name, count);
    return keys;
}

struct WarmFightTest : GameTest {
    /// What the pools made while the fight loaded, and then while it was played.
    std::pair<std::string, std::string> PlayLevel() {
        const std::map<TemplateKey, int> beforeLoad = PoolGrowth::Made();
        FightCampaign(game, kLevel);
        const std::map<TemplateKey, int> beforePlay = PoolGrowth::Made();
        RunBot(game, kPlaySeconds);
        return {Grown(beforeLoad), Grown(beforePlay)};
    }
};

TEST_F(WarmFightTest, AFightMakesItsObjectsWhileItLoadsAndTheNextMakesNone) {
    ChooseTeam(HeroType::MasterYin, HeroType::Ashen);
    const auto [firstLoad, firstPlay] = PlayLevel();
    EXPECT_NE(firstLoad, "");
    EXPECT_EQ(firstPlay, "");
    const auto [secondLoad, secondPlay] = PlayLevel();
    EXPECT_EQ(secondLoad, "");
    EXPECT_EQ(secondPlay, "");
}

}  // namespace
}  // namespace ember
