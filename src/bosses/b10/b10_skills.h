#pragma once

#include <string_view>

#include "battle/enemy/enemy_projectile.h"
#include "engine/base/color.h"

namespace ember {

class Effect;
class Enemy;

/// A moon thrown in a dip across the whole field, leaving afterimages. It hides at the end of its path, on a hero or
/// on the ground.
class B10_AnhTrang final : public EnemyProjectile {
public:
    B10_AnhTrang();

    float timeMove = 1.6f, maxRange = 14, timeBWSpawn = 0.05f;

    /// Throws it to that x, at the height it starts from.
    void Throw(float targetX);

    void Update() override;
    void OnDisable() override {
        CancelTimers();
        isFlying_ = false;
    }

private:
    Tween path_;
    float elapsed_ = 0, nextClone_ = 0;
    bool isFlying_ = false;
};

/// Where one of her falling things will land: a mark on the ground from the moment it is called until it lands. It
/// is a child of the thing, so that a cast cut before the fall puts both away, and it is hidden whenever the thing
/// goes back to the pool.
class B10_LandingMark {
public:
    void Add(Object& owner, std::string_view look);
    /// Shows it on the ground at that x, afresh.
    void Show(float x);
    /// Keeps it at that x on the ground while its owner moves.
    void Pin(float x);
    void Hide();
    bool IsShown() const;
    Vec2 Position() const;
    /// Tints it, for a streak of the rain.
    void SetColor(Color color);

private:
    Ref<Effect> look_;
};

/// What the boss calls down from the sky: called, it waits above the view, its mark on the ground below it, until
/// `Drop`.
class B10_FallingStar : public EnemyProjectile {
public:
    void Drop();
    void LateUpdate() override;
    void OnDisable() override;

    B10_LandingMark mark;

protected:
    B10_FallingStar(float radius, std::string_view look, std::string_view markLook, float fallSpeed);

    /// Holds it where it stands, and shows its mark.
    void Call();
    /// Stops it on the ground, where its mark is no longer needed.
    void Land();
};

/// A star that falls through the hero and heals the boss for every hero it passes through, then lands.
class B10_SaoBang final : public B10_FallingStar {
public:
    B10_SaoBang();

    void OnInstance(Enemy& boss);

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    Ref<Enemy> boss_;
};

/// A ball that grows in the boss's hand, harmless, and once thrown keeps growing to its full size.
class B10_Skill2 final : public EnemyProjectile {
public:
    B10_Skill2();

    float speed1 = 9, timeScale = 1.4f;

    void OnInstance();
    void Throw(Vec2 direction);
    void OnDisable() override { CancelTimers(); }

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;

private:
    void Impact(Vec2 at);

    Tween grow_;
    bool isThrown_ = false;
};

/// One coloured streak of the rain that tells what the boss is about to do. It hits nothing, and a band of its
/// colour on the ground shows where it will come down.
class B10_MSB final : public Component {
public:
    B10_MSB();

    float speed = 14;

    /// Sends it, along its slant, from where it stands to that point of the ground, where it ends.
    void OnInstance(Color color, float width, Vec2 landing);
    void LateUpdate() override;
    void OnDisable() override;

    B10_LandingMark mark;

private:
    Ref<Effect> look_;
    float landingX_ = 0;
};

/// A star of the barrage: it hurts as it passes and bursts on the ground.
class B10_Ult final : public B10_FallingStar {
public:
    B10_Ult();

    void OnInstance() { Call(); }

protected:
    void OnHitHero(IHealth& victim) override { Strike(victim); }
    void OnHitGround() override;
};

}  // namespace ember
