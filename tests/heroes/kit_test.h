#pragma once

#include "battle/fighter/contacts.h"
#include "battle/hero/hero_test.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"

namespace ember {

/// One hero in an empty arena, without critical hits, so that damage can be counted in hits.
template <HeroType kHero>
class KitTest : public HeroTest {
protected:
    KitTest() {
        EnterArena(kHero, kHero == HeroType::MasterYin ? HeroType::Lena : HeroType::MasterYin);
        Hero().status.crit = 0;
        MakeTough(Hero());
    }

    static float Factor(Skill skill) { return Hero().infor.PercentDamage(IndexOf(skill)); }
    static bool IsReady(Skill skill) { return CountDownSkill::Ins->IsCanUseSkill(skill); }
    static int TimesPlayed(AudioType sound) { return AudioManager::instance->TimesPlayed(sound); }

    /// What the enemy has lost since this was last asked, in plain hits of the hero.
    static float TakeHits(Enemy& enemy) {
        const float hits = DamageTaken(enemy) / Hero().status.damage.Base();
        MakeTough(enemy);
        return hits;
    }

    /// What a hit of 100 costs the hero.
    static float CostOfAHit() {
        const float before = Hero().status.curHealth;
        Hit(100);
        return before - Hero().status.curHealth;
    }

    void Use(std::string_view button, float thenWait) {
        game.Tap(button);
        game.Wait(thenWait);
    }

    void Finish() {
        ASSERT_TRUE(game.WaitFor([] { return !Hero().status.isUsingSkill; }, 10));
    }

    /// The three hits, to their end.
    void Combo() {
        for (int hit = 0; hit < 3; ++hit) game.Tap("A");
        Finish();
    }

    /// Swaps to the partner and, as soon as that is allowed, back.
    void SwapOutAndIn() {
        constexpr float kPastTheSwapsCoolDown = 8;
        for (const float wait : {kPastTheSwapsCoolDown, 1.f}) {
            game.Tap("swapBtn");
            game.Until(EventID::OnSwapHero, 1);
            game.Wait(wait);
        }
    }
};

/// Something a boss has summoned, which heroes can hit but which is no enemy; it counts its hits.
struct Summon final : Component, IEnemy {
    int hits = 0;
    void TakenDamage(float, EffectType) override { ++hits; }
    bool IsDeath() const override { return false; }
};

/// A summon standing on the ground at `x`.
inline Summon& AddSummon(float x) {
    const auto build = [](Object& object) {
        object.tag = Tags::U_SUNG;
        object.Add<Collider>(Collider::Trigger, Shape::Box({0.5f, 4}), Layers::kEnemy);
        object.Add<Summon>();
    };
    return Instantiate("summon", build, {x, Resolution::Ins->groundY}).Get<Summon>();
}

#define EXPECT_HITS(enemy, hits) EXPECT_NEAR(TakeHits(enemy), hits, 0.01f)

}  // namespace ember
