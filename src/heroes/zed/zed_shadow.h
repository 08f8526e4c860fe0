#pragma once

#include <string_view>

#include "battle/enemy/enemy_marks.h"
#include "battle/hero/skill_object.h"
#include "engine/anim/skeleton.h"
#include "engine/render/effect.h"

namespace ember {

class Zed_PlayAnimation;

/// A shadow of Zed: a figure of its own that strikes for him but is no fighter, so nothing can hit it. W's shadow
/// stands where it lands and copies his Q and E; R's two watch from above, throw and then call his strike.
class Zed_ShadowPlayAnimation final : public Component {
public:
    static constexpr std::string_view idleAnim = "idle", appear = "appear", quit = "quit";
    static constexpr std::string_view skill1 = "skill1", skill3 = "skill3", skill4_3 = "skill4_3";
    /// Longer than any shadow lives: one left behind by a hero who is gone still goes.
    static constexpr float kLongestLife = 8;

    Ref<Skeleton> skeleAnim;
    Ref<Object> shootPoint;
    Ref<PlayerAttack> spin;  ///< The hit-box of its E.
    bool isQuit = false;
    Ref<Zed_PlayAnimation> zedMain;  ///< For R's shadows: whose strike they call.
    Ref<Player> p;

    /// Begins a use for that hero, facing `facing`, with `first` on track 0.
    void SetUp(Player& hero, float facing, std::string_view first);

    void PlayAppear() { PlayOnce(appear); }
    void PlaySkill1();
    void PlaySkill3();
    void PlaySkill4_3() { PlayOnce(skill4_3); }
    void PlayQuit();
    void PlayIdle();

    void OnCreate() override;

private:
    void PlayOnce(std::string_view animation);
    void OnStart(TrackEntry& entry);
    void OnEvent(TrackEntry& entry, const std::string& event);
    void OnComplete(TrackEntry& entry);
    void Throw(bool isDiagonal);
};

/// A thrown star: it flies through every enemy in its way and sticks in the ground.
class Zed_Darts final : public Projectile {
public:
    static constexpr float kSpeed = 14, kTimeToDisable = 0.7f;
    static constexpr float kStuckSeconds = 0.3f;

    /// Straight ahead from `position`, or downward at 45 degrees.
    static Zed_Darts& Throw(Player& hero, Vec2 position, float facing, bool isDiagonal);

private:
    void OnHitGround() override;
};

/// The death mark that R leaves on an enemy. When it runs out the enemy takes half of all it was dealt meanwhile.
class Zed_Mark final : public Component, public IDeathMark {
public:
    static constexpr float kSeconds = 2.4f;

    Ref<Enemy> e;

    void OnInstance(Enemy& enemy) override;
    void OnCreate() override { look_ = object.Get<Effect>(); }

private:
    void Burst();

    Ref<Effect> look_;
};

/// Zed's own hit-boxes: a normal hit cuts deeper into an enemy at low health.
class Zed_Attack final : public PlayerAttack {
public:
    static constexpr float kLowHealth = 0.3f, kLowHealthFactor = 1.2f;

private:
    void Attack(Enemy& enemy, EffectType effect) override;
};

}  // namespace ember
