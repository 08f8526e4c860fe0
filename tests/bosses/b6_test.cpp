#include "bosses/b6/b6_play_animation.h"
#include "bosses/boss_test.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

using B6 = BossTest;

TEST_F(B6, TheRollWalksToItsOwnSideStaysBusyAndRollsTheBombAcross) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B6", 2);
    Driver(boss).PlaySkillAnim(B6_PlayAnimation::kRoll);
    game.Wait(1);
    EXPECT_TRUE(boss.status.isUsingSkill);
    game.Wait(1.1f);
    EXPECT_NEAR(boss.object.Position().x, Resolution::Ins->maxSizeX - 3.5f, 0.05f);
    EXPECT_TRUE(Driver(boss).IsPlaying("skill2_1"));
    Hero().WarpTo(0);
    EXPECT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 3));
}

}  // namespace
}  // namespace ember
