/*
 * Flies three kinds of bomb with one class, and registers the templates of the bomb and its
 * explosion. Both throwing methods end in Launch, which sets the kind that the later callbacks
 * branch on. Touching the hero, landing, a wall or the fuse then leads to Explode, which places a
 * separate explosion object and hides the bomb.
 */
#include "enemies/e10/e10_boom.h"

#include <array>

#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kRadius = 0.15f, kGravityScale = 2, kSpeed = 7;
constexpr float kRotateSpeed = 1000;
constexpr float kNormalScaler = 1.6f, kMbScaler = 1.2f;

constexpr float kLevelThrowPace = 1.2f, kSmallBombSeconds = 2;
constexpr float kLobRise = 1.3f, kBounceKeeps = 0.85f;
constexpr float kTossSpeed = 3, kRollPace = 0.5f, kFuseSeconds = 4.5f;

constexpr float kBlastRadius = 1;

/// What a kind of bomb looks like, and the size of its explosion for a regular enemy and for the mini boss.
struct BombStyle {
    std::string_view look;
    // Indexed by isMB_: the first number is for a regular enemy, the second for the mini boss.
    std::array<float, 2> onHero, onGround;
};

constexpr std::array<BombStyle, 3> kStyles{{
    {"enemies/e10/e10#bomb", {0.4f, 0.8f}, {0.5f, 0.7f}},
    {"enemies/e10/e10#bouncing_bomb", {0.8f, 1.3f}, {0.8f, 1.4f}},
    {"enemies/e10/e10#rolling_bomb", {0.8f, 1.3f}, {1, 1.2f}},
}};

// Kind is private to E10_Boom, hence the `auto`. The rows of kStyles must stay in the order of its
// enumerators.
const BombStyle& StyleOf(auto kind) { return kStyles[static_cast<size_t>(kind)]; }

}  // namespace

E10_Boom::E10_Boom() : EnemyProjectile(Shape::Circle(kRadius), kGravityScale) {
    speed = kSpeed;
    look_ = object.Add<Effect>(kStyles.front().look);
}

// The size factor of a big bomb is 1.6 for a regular enemy and 1.2 * 1.6 * 1.2 = 2.304 for the
// mini boss, whose rolling bomb gets 1.6 * 1.2 = 1.92.
void E10_Boom::OnThrowBoom(bool isBigBoom, float damage, bool isMB) {
    const float size = isMB ? kMbScaler : 1;
    if (!isBigBoom) return Launch(Kind::Small, damage, isMB, size, {speed * kLevelThrowPace, 0});
    // The mini boss's factor counts twice, which makes this its largest bomb.
    Launch(Kind::Bouncing, damage, isMB, size * kNormalScaler * size, speed * glm::normalize(Vec2(1, kLobRise)));
}

void E10_Boom::OnInstance(float damage, bool isMB) {
    Launch(Kind::Rolling, damage, isMB, kNormalScaler * (isMB ? kMbScaler : 1), kTossSpeed * glm::normalize(Vec2(1)));
}

void E10_Boom::Launch(Kind kind, float damage, bool isMB, float size, Vec2 velocity) {
    kind_ = kind;
    isMB_ = isMB;
    hasLanded_ = false;
    timeExist = kind == Kind::Small ? kSmallBombSeconds : 0;
    look_->Play(StyleOf(kind).look);
    // Multiplying keeps the sign of the X scale, which the lines below and Roll read as the
    // facing.
    object.SetLocalScale(object.LocalScale() * size);
    SetDamage(damage);
    // A positive X scale flies towards negative X: a small bomb's {8.4, 0} becomes {-8.4, 0}.
    Fly({-Sign(object.LocalScale().x) * velocity.x, velocity.y});
    r2->SetAngularVelocity(kRotateSpeed * object.LocalScale().x);
}

void E10_Boom::OnHitHero(IHealth& victim) {
    Strike(victim);
    // Strike has dealt the damage already, so the explosion carries 0.
    Explode(object.Position(), StyleOf(kind_).onHero[isMB_], 0);
}

void E10_Boom::OnHitGround() {
    // Reads the old flag and sets it in one step. A small bomb bursts on its first landing and a
    // bouncing one on its second, while a rolling one ignores further contacts.
    const bool isFirstLanding = !std::exchange(hasLanded_, true);
    if (kind_ == Kind::Small || (kind_ == Kind::Bouncing && !isFirstLanding)) return ExplodeOnGround();
    if (!isFirstLanding) return;

    AudioManager::instance->PlayAudio("bomb_bounce");
    // Puts the centre one scaled radius above the ground, 0.24 at a Y scale of 1.6, so that the
    // bomb lies on it.
    object.SetY(Resolution::Ins->groundY + kRadius * object.LocalScale().y);
    if (kind_ == Kind::Rolling) return Roll();
    // Turns the fall into a rise with 85% of the speed: (4, -6) becomes (3.4, 5.1).
    r2->SetVelocity(r2->Velocity() * Vec2(kBounceKeeps, -kBounceKeeps));
}

void E10_Boom::Roll() {
    r2->SetGravityScale(0);
    r2->SetVelocity({-Sign(object.LocalScale().x) * kRollPace * speed, 0});
    // The fuse is lit on landing, so time in the air does not shorten it.
    DelayedCall(kFuseSeconds, [this] { ExplodeOnGround(); });
}

void E10_Boom::LateUpdate() {
    const float x = object.Position().x;
    // The product is positive only while the bomb moves outward. Once stopped it gives 0, so a
    // bomb waiting at the wall for its fuse does not enter the branch again.
    const bool meetsWall = std::abs(x) >= Resolution::Ins->maxSizeX && x * r2->Velocity().x > 0;
    if (kind_ == Kind::Rolling && meetsWall) {
        if (!hasLanded_) return ExplodeOnGround();
        r2->SetVelocity({0, 0});
        r2->SetAngularVelocity(0);
    }
    EnemyProjectile::LateUpdate();
}

void E10_Boom::ExplodeOnGround() {
    // The blast is set at ground level even if the bomb met the wall in mid-air.
    Explode({object.Position().x, Resolution::Ins->groundY}, StyleOf(kind_).onGround[isMB_], Damage());
}

void E10_Boom::Explode(Vec2 point, float size, float damage) {
    auto& explosion = EnemyObjPooler::ins->GetObject<Enemy_Exp>(EnemyObjType::E10_Exp, point);
    explosion.object.SetLocalScale(size);
    explosion.SetDamage(damage);
    object.Hide();
}

void RegisterE10Bombs() {
    Templates::Add(EnemyObjType::E10_Boom, [](Object& object) { object.Add<E10_Boom>(); });
    Templates::Add(EnemyObjType::E10_Exp, [](Object& object) {
        object.Add<Effect>("enemies/e10/e10#blast").hideWhenDone = true;
        AddHazardTrigger(object, Shape::Circle(kBlastRadius));
        object.Add<Enemy_Exp>();
    });
}

}  // namespace ember
