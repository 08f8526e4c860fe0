#pragma once

#include "battle/enemy/boss.h"
#include "bosses/boss_ai.h"
#include "bosses/boss_play_animation.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "support/game_test.h"

namespace ember {

/// An empty field under a mode's rules, with a hero who cannot die, for bosses to be tried on.
class BossTest : public GameTest {
protected:
    static constexpr float kLongestSkill = 20;

    void EnterField(GameMode mode) {
        if (mode == GameMode::BossMode) {
            FightBoss(game, true);
            EnemyManager::ins->HideAllEnemy();
            EXPECT_TRUE(Fight::ins->Decide(Outcome::Win));  // So that no death clears the field.
        } else {
            EnterArena();
        }
        MakeTough(Hero());
    }

    static BossPlayAnimation& Driver(Enemy& boss) { return boss.object.Get<BossPlayAnimation>(); }

    /// The pool's next `count` objects of that key, put back, so that the test can watch them come out.
    static std::vector<Ref<Object>> NextOut(EnemyObjType key, int count) {
        std::vector<Ref<Object>> taken;
        for (int i = 0; i < count; ++i) taken.emplace_back(EnemyObjPooler::ins->GetObject(key));
        for (const auto& object : taken) object->Hide();
        return taken;
    }

    /// A boss that has made its entrance, and does only what the test tells its driver.
    Enemy& Puppet(std::string_view id, float x = 3) {
        Enemy& boss = Spawn(id, x);
        boss.ai->Hold(BrainHold::Roster, true);
        game.Step();
        Driver(boss).skeleAnim->Current(BossPlayAnimation::mainTrack)->timeScale = 1000;
        game.Step();
        return boss;
    }

    [[nodiscard]] bool Finishes(Enemy& boss) {
        return game.WaitFor([&] { return !boss.status.isUsingSkill; }, kLongestSkill);
    }
};

}  // namespace ember
