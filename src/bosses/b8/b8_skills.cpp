/*
 * Runs the frost boss's shots and hazards from their forming to their hiding. Each OnInstance
 * resets what an earlier use left behind and starts a chain of timed steps. A flag in the ball,
 * the shard and the orb says whether a touch still counts; the shard and the orb use theirs up at
 * the first touch, so that hero and ground cannot both trigger them. Sizes, times and speeds are
 * the constants at the top, and several of them depend on each other.
 */
#include "bosses/b8/b8_skills.h"

#include "bosses/b6/b6_lob.h"
#include "bosses/boss_play_animation.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kFx = "bosses/b8/b8";

constexpr float kBoltRadius = 0.16f, kBoltSpeed = 9;

constexpr float kBallRadius = 0.62f, kBallFormSeconds = 0.5f, scaleSpeed = 0.55f, moveSpeed = 6.5f;
constexpr float kBallStartScale = 0.5f, kBallFullScale = 1.5f, kBallOutBeyondEdge = 4;
constexpr float kSlowSeconds = 3, kSlowShare = 0.4f;

constexpr Vec2 kShardSize{0.3f, 1.1f}, kShardCenter{0, 0.55f};
constexpr float kShardGravity = 1, kShardSink = 1.5f, kShardSinkSeconds = 1, timeExistShard = 1.2f;
constexpr float kShardFadeSeconds = 0.3f;

constexpr float kOrbRadius = 0.42f, kOrbGravity = 1.4f, kOrbFormSeconds = 0.45f;
constexpr float kLowestAim = 0.5f, kHighestAim = 1;
constexpr float kOrbLandSeconds = 0.4f, timeExistZone = 3, kZoneFadeSeconds = 0.4f;

constexpr Vec2 kSpearSize{0.8f, 2.4f}, kSpearCenter{0, 1.2f};
constexpr float kSpearRiseSeconds = 0.75f, kSpearStrikeSeconds = 0.9f, kSpearImpactSpacing = 0.8f;
constexpr float kSpearShake = 0.12f;

std::string Look(std::string_view name) { return fmt::format("{}#{}", kFx, name); }

void ImpactAt(Vec2 point) { EnemyObjPooler::ins->GetObject(EnemyObjType::B8_Skill2Impact, point); }

}  // namespace

B8_NormalBullet::B8_NormalBullet() : EnemyProjectile(Shape::Circle(kBoltRadius)) {
    object.Add<Effect>(Look("bolt"));
    speed = kBoltSpeed;
    impact = EnemyObjType::B8_Skill2Impact;
}

void B8_NormalBullet::OnInstance() { Fly(object.Right() * speed); }

B8_Skill1::B8_Skill1() {
    AddHazardTrigger(object, Shape::Circle(kBallRadius, {0, kBallRadius}));
    state = DamageState::AbateSpeed;
    time = kSlowSeconds;
    directionOrValue = kSlowShare;
    spin_ = object.AddChild("spin");
    // The picture turns about the ball's middle, one radius up, while the object's origin stays on
    // the ground. So the ball grows upward and does not sink in.
    spin_->SetPosition({0, kBallRadius});
    look_ = spin_->Add<Effect>(Look("ball_form"));
}

void B8_Skill1::OnInstance() {
    isMove_ = false;
    direction_ = object.Position().x > Resolution::Ins->cam->object.Position().x ? -1.f : 1.f;  // Across the picture.
    // The sign of the x scale mirrors the ball, so its size must be read from y, as Update does.
    object.SetLocalScale({kBallStartScale * direction_, kBallStartScale});
    spin_->SetRotation(0);
    look_->Play(Look("ball_form"));
    Invoke(kBallFormSeconds, [this] {
        look_->Play(Look("ball_roll"));
        // Until this is set the ball neither moves nor hurts, since OnHitHero checks it too.
        isMove_ = true;
    });
}

void B8_Skill1::Update() {
    if (!isMove_) return;
    const float dt = DeltaTime();
    const Vec2 scale = object.LocalScale();
    // Growing from 0.5 to 1.5 at 0.55 a second takes about 1.8 seconds, or nearly 12 units of
    // rolling.
    if (scale.y < kBallFullScale) {
        const float grown = std::min(scale.y + dt * scaleSpeed, kBallFullScale);
        object.SetLocalScale({grown * direction_, grown});
    }
    // The turn below is this distance divided by the current radius, so the ball does not seem to
    // slide. One unit turns it about 185 degrees at scale 0.5 and about 62 at scale 1.5.
    object.Move({direction_ * dt * moveSpeed, 0});
    // Drawn mirrored when it rolls left, so one way of turning rolls it either way.
    spin_->SetRotation(spin_->LocalRotation() - Degrees(dt * moveSpeed / (kBallRadius * object.LocalScale().y)));
    if (std::abs(object.Position().x) > Resolution::Ins->maxSizeX + kBallOutBeyondEdge) object.Hide();
}

void B8_Skill1::OnHitHero(IHealth& victim) {
    if (isMove_) Strike(victim);
}

B8_Skill2Bullet::B8_Skill2Bullet() : EnemyProjectile(Shape::Box(kShardSize, kShardCenter), kShardGravity) {
    look_ = object.Add<Effect>(Look("shard"));
    Object& mark = object.AddChild("mark");
    mark_ = mark.Add<Effect>(Look("shard_mark"));
}

void B8_Skill2Bullet::OnInstance() {
    isCanAt_ = true;
    hideTween_.Kill();
    look_->color.a = 1;
    look_->Play(Look("shard"));
    mark_->object.Show();
    mark_->Play(Look("shard_mark"));
    r2->SetVelocity({0, 0});
    // Puts the mark under the shard at once instead of waiting for the next LateUpdate.
    LateUpdate();
}

void B8_Skill2Bullet::LateUpdate() {
    EnemyProjectile::LateUpdate();
    // The mark is a child of the shard and would fall with it, so it is set back on the ground
    // until the shard has hit something.
    if (isCanAt_) mark_->object.SetPosition({object.Position().x, Resolution::Ins->groundY});
}

void B8_Skill2Bullet::OnHitHero(IHealth& victim) {
    // The first touch, of hero or ground, clears the flag. A later one finds it false, so the
    // shard cannot strike twice or hurt after landing.
    if (!std::exchange(isCanAt_, false)) return;
    Strike(victim);
    ImpactAt(victim.GetHitPoint());
    object.Hide();
}

void B8_Skill2Bullet::OnHitGround() {
    if (!std::exchange(isCanAt_, false)) return;
    Stick();
    mark_->object.Hide();
    const float groundY = Resolution::Ins->groundY;
    object.SetY(groundY);
    // It sinks 1.5 units in the first second, starts to fade at 1.2 and is hidden at 1.5.
    MoveYTo(object, groundY - kShardSink, kShardSinkSeconds);
    ImpactAt({object.Position().x, groundY});
    hideTween_ = DelayedCall(timeExistShard, [this] {
        TweenField(*look_, look_->color.a, 0, kShardFadeSeconds).OnComplete([this] {
            object.Hide();
            look_->color.a = 1;
        });
    });
}

B8_KhoaSkillBall::B8_KhoaSkillBall() : EnemyProjectile(Shape::Circle(kOrbRadius), kOrbGravity) {
    look_ = object.Add<Effect>(Look("orb_form"));
}

void B8_KhoaSkillBall::OnInstance() {
    look_->color.a = 1;
    isOnFlyBall_ = true;
    col->SetEnabled(false);
    hideTween_.Kill();
    // A kinematic body is not pulled down by gravity, so the orb stays at the hand until Attack
    // lets it go.
    r2->SetKinematic(true);
    r2->SetVelocity({0, 0});
    look_->Play(Look("orb_form"));
    Invoke(kOrbFormSeconds, [this] {
        // If the orb was thrown and landed before the forming time ran out, the held look and the
        // collider must not come back.
        if (!isOnFlyBall_) return;
        look_->Play(Look("orb_held"));
        col->SetEnabled(true);
    });
}

void B8_KhoaSkillBall::Attack(Vec2 point) {
    if (!isOnFlyBall_) return;  // It touched the hero in the hand, and has landed already.
    // The throw may come before the forming time is over, so the collider is turned on here as
    // well.
    col->SetEnabled(true);
    r2->SetKinematic(false);
    const Vec2 target = point + Vec2{0, Rng().Range(kLowestAim, kHighestAim)};
    // The path is worked out with the same gravity the constructor gives the body. Changing one of
    // them alone would make the orb miss.
    r2->SetVelocity(LobVelocity(object.Position(), target, kOrbGravity));
}

void B8_KhoaSkillBall::Land(IHealth* victim) {
    // The orb may touch the hero and then the ground. Only the first touch lands it, with a null
    // victim for the ground.
    if (!std::exchange(isOnFlyBall_, false)) return;
    Stick();
    if (victim) Strike(*victim);
    // An orb stopped by the hero in mid-air drops to the ground here, since the zone opens at its
    // position.
    object.SetY(Resolution::Ins->groundY);
    look_->Play(Look("orb_land"));
    Invoke(kOrbLandSeconds, [this] { OpenZone(); });
}

void B8_KhoaSkillBall::OpenZone() {
    look_->Play(Look("orb_zone"));
    zone_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B6_LockSkill, object.Position());
    // The zone takes over the orb's scale, so it is 1.3 times as large in boss mode.
    zone_->SetLocalScale(object.LocalScale());
    hideTween_ = DelayedCall(timeExistZone, [this] {
        if (zone_) zone_->Hide();
        TweenField(*look_, look_->color.a, 0, kZoneFadeSeconds).OnComplete([this] {
            look_->color.a = 1;
            object.Hide();
        });
    });
}

void B8_KhoaSkillBall::OnDisable() {
    EnemyProjectile::OnDisable();
    // The zone is an object of its own and would outlive an orb hidden early. The reference is
    // then dropped, so that the next use cannot hide a zone that is no longer its own.
    if (zone_ && zone_->IsActive()) zone_->Hide();
    zone_ = nullptr;
}

B8_IceSpear::B8_IceSpear() {
    col_ = AddHazardTrigger(object, Shape::Box(kSpearSize, kSpearCenter));
    look_ = object.Add<Effect>(Look("spear_rise"));
}

void B8_IceSpear::OnInstance() {
    // The spear cannot hit during the 0.75 seconds of its rise, which serve as the warning.
    col_->SetEnabled(false);
    look_->Play(Look("spear_rise"));
    Invoke(kSpearRiseSeconds, [this] { StrikeUp(); });
}

void B8_IceSpear::StrikeUp() {
    look_->Play(Look("spear"));
    const Vec2 root{object.Position().x, Resolution::Ins->groundY};
    // Three impacts break out at the root, 0.8 units apart.
    for (const float offset : {-kSpearImpactSpacing, 0.f, kSpearImpactSpacing}) ImpactAt(root + Vec2{offset, 0});
    col_->SetEnabled(true);
    Camera::main->Shake(kSpearShake);
    // Rise and strike together last 1.65 seconds.
    Invoke(kSpearStrikeSeconds, [this] { object.Hide(); });
}

void B8_IceSpear::OnHitHero(IHealth& victim) {
    Strike(victim);
    ImpactAt(victim.GetHitPoint());
}

}  // namespace ember
