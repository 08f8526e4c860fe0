#pragma once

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

/// A star that falls through the hero and heals the boss for every hero it passes through, then lands.
class B10_SaoBang final : public EnemyProjectile {
public:
    B10_SaoBang();

    void OnInstance(Enemy& boss);
    void OnDisable() override { CancelTimers(); }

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

/// One coloured streak of the rain that tells what the boss is about to do. It hits nothing.
class B10_MSB final : public Component {
public:
    B10_MSB();

    float speed = 14;

    void OnInstance(Color color, float width);
    void OnDisable() override { CancelTimers(); }

private:
    Ref<Effect> look_;
};

/// A star of the barrage: it hurts as it passes and bursts on the ground.
class B10_Ult final : public EnemyProjectile {
public:
    B10_Ult();

    void OnInstance();
    void OnDisable() override { CancelTimers(); }

protected:
    void OnHitHero(IHealth& victim) override;
    void OnHitGround() override;
};

}  // namespace ember
