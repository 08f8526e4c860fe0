/*
 * Runs the objects a boss leaves on the field: a jumping turret and its bullets, an arcing shell,
 * a laser triangle, a bouncing bomb and a claw that drags the hero into a blast. OnInstance resets
 * each one and starts it, and from there timers, tweens, collisions or Update carry it on. The
 * turret keeps reading damage and target from its boss and lowers a shared count when destroyed.
 * The claw reports back through the BossWait it was given.
 */
#include "bosses/b9/b9_objects.h"

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_ai.h"
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hero/player.h"
#include "bosses/b6/b6_shared.h"
#include "bosses/b9/b9_play_animation.h"
#include "bosses/boss_kit.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/effect.h"
#include "engine/render/line_renderer.h"

namespace ember {
namespace {

constexpr std::string_view kLooks = "bosses/b9/b9#";

std::string Look(std::string_view name) { return std::string(kLooks) + std::string(name); }

// The turret: its body, where it is hit and where it shoots from.
constexpr Vec2 kTurretBody{0.7f, 0.7f};
constexpr Vec2 kPivot{0, 0.4f}, kHitPoint{0, 0.4f}, kHealthBar{-0.3f, 0.95f};
// Its barrel turns about the dome's middle, after the hero, and never below the ground's level.
constexpr float kBarrelLength = 0.41f, kBarrelTurnSpeed = 240, kLowestAim = -10, kStartAim = 90;
constexpr float kLowestJump = 2, kHighestJump = 3, kLandSeconds = 0.4f;
// It turns to its mark and glows before each shot, so that the shot is seen coming.
constexpr float kAimSeconds = 0.15f, kFireWindUp = 0.6f, kHitVfxSeconds = 0.6f, kHitScatter = 0.2f;
constexpr float kAimHeight = 0.6f;

constexpr float kSmallBulletRadius = 0.1f, kSmallBulletSpeed = 7, kSmallBulletSeconds = 4, kImpactScale = 0.8f;
constexpr float kBossDamageShare = 0.1f;

constexpr float kShellRadius = 0.22f, kArcTop = 5, kLowestMark = 1, kHighestMark = 2, kFallSpeed = 3;
constexpr float kFadeSeconds = 1;

// The triangle stands on its spot: two corners on the ground, one high above.
constexpr Vec2 kCorners[] = {{0, 3.2f}, {-2.8f, 0.15f}, {2.8f, 0.15f}};
constexpr float kLaserWidth = 0.34f, kLaserCore = 0.3f, kLaserGlow = 0.25f, kLaserFlow = 3;
constexpr Color kLaserColor = Color::Hex(0xff4a3a);

constexpr float kBombRadius = 0.26f, kBombSpeed = 3, kBombGravity = 1, kBombBlastScale = 1.1f;
constexpr int kBounces[] = {3, 5};
constexpr float kFrictions[] = {0.85f, 0.92f};

constexpr float kClawBoost = 1.5f;
constexpr Vec2 kChainStart{0.76f, 0.62f};
constexpr Vec2 kClawSize{0.6f, 0.6f};
constexpr float kAppearSeconds = 0.7f, kLaunchSeconds = 0.35f, kGrabSeconds = 0.25f, kAfterBlast = 1;
constexpr float kVanishSeconds = 0.4f, kTurretBlastHeight = 0.3f, kTurretBlastScale = 1.3f;
constexpr float kChainWidth = 0.12f;
constexpr Color kChainColor = Color::Hex(0x3a1422);

}  // namespace

B9_U_Skill1::B9_U_Skill1() {
    object.tag = std::string(Tags::U_SUNG);
    look_ = object.Add<Effect>(Look("turret_idle"));
    col_ = object.Add<Collider>(Collider::Trigger, Shape::Box(kTurretBody, {0, kTurretBody.y / 2}), Layers::kEnemy,
                                Layers::kHeroAttack);
    barrel_ = object.AddChild("barrel", kPivot);
    barrel_->SetLocalRotation(kStartAim);
    barrelLook_ = barrel_->Add<Effect>(Look("turret_barrel"));
    // As a child of the barrel, the muzzle turns with it, so bullets start at the barrel's tip at
    // every angle.
    shootPoint_ = barrel_->AddChild("shootPoint", {kBarrelLength, 0});
    foreHealth_ = object.AddChild("foreHealth", kHealthBar);
    foreHealth_->Add<Effect>(Look("turret_health"));
}

void B9_U_Skill1::OnInstance(B9_PlayAnimation& b, Vec2 destination) {
    // Steps still pending from an earlier use would otherwise land, fire or change the look in the
    // middle of this one.
    CancelTimers();
    // The turret cannot be hit while it jumps; Land turns the collider back on.
    col_->SetEnabled(false);
    b_ = b;
    ReadBoss();
    isDeath = false;
    curHealth = maxHealth;
    isCanAttack = false;
    isCanATNow_ = false;
    aiming_ = false;
    // With no cooldown left, the first shot may start as soon as the turret has settled and the
    // hero is in range.
    atCDCount_ = 0;
    foreHealth_->SetLocalScale({1, 1});
    barrel_->SetLocalRotation(kStartAim);
    barrelLook_->Play(Look("turret_barrel"));
    look_->Play(Look("turret_jump"));
    const Vec2 from = object.Position();
    // The middle point lies halfway along and 2 to 3 units above the straight line. A jump from
    // (0, 0) to (6, 0) gets (3, 2) to (3, 3).
    const Vec2 top = (from + destination) * 0.5f + Vec2{0, Rng().Range(kLowestJump, kHighestJump)};
    MoveAlong(object, {from, top, destination}, timeMove).OnComplete([this] { Land(); });
}

void B9_U_Skill1::ReadBoss() {
    // Once the boss is dead or gone, the turret fights on with the last damage and target it read.
    if (!b_ || b_->entity->isDeath) return;
    damage_ = b_->entity->status.damage;
    // A boss without a target at the moment does not take away the one the turret has.
    if (b_->enemyInfor->ai->p) target_ = b_->enemyInfor->ai->p;
}

void B9_U_Skill1::Land() {
    // It can be hit from the moment it lands, but attacks only after another 0.4 seconds.
    col_->SetEnabled(true);
    look_->Play(Look("turret_land"));
    DelayedCall(kLandSeconds, [this] {
        isCanAttack = true;
        look_->Play(Look("turret_idle"));
    });
}

/// Turns the barrel toward `to` by at most `degrees`, and says whether it points there now.
bool B9_U_Skill1::TurnBarrel(Vec2 to, float degrees) {
    const Vec2 toward = to - barrel_->Position();
    // The angle is taken as if the mark were on the right, so that the lower limit holds alike on
    // both sides, and is then mirrored. A mark at (-1, -1) gives -45, raised to -10, which becomes
    // 190.
    const float wanted = std::max(AngleOf({std::abs(toward.x), toward.y}), kLowestAim);
    const float aim = toward.x < 0 ? 180 - wanted : wanted;
    const float now = barrel_->LocalRotation();
    // The remainder lies between -180 and 180, so the barrel takes the shorter way. From -170 to
    // 170 the difference of 340 becomes a turn of -20.
    float turn = std::remainder(aim - now, 360.f);
    turn = std::clamp(turn, -degrees, degrees);
    barrel_->SetLocalRotation(now + turn);
    // A gap of less than half a degree counts as pointing there.
    return std::abs(std::remainder(aim - now - turn, 360.f)) < 0.5f;
}

void B9_U_Skill1::Update() {
    ReadBoss();
    // While a shot is being prepared the barrel keeps to the fixed mark and not to the hero, who
    // can therefore step out of its line.
    if (aiming_) {
        TurnBarrel(targetPosition_, kBarrelTurnSpeed * DeltaTime());
    } else if (isCanAttack && target_ && target_->IsActive()) {
        TurnBarrel(target_->Position() + Vec2{0, kAimHeight}, kBarrelTurnSpeed * DeltaTime());
    }
    if (!isCanAttack) return;
    if (!isCanATNow_) {
        // The countdown runs only while no shot is ready. A ready shot waits until the hero comes
        // within range and then starts at once.
        if (atCDCount_ > 0) {
            atCDCount_ -= DeltaTime();
            return;
        }
        isCanATNow_ = true;
        // Loaded now but counted down only after Attack, when isCanATNow_ is false again. The
        // wind-up runs during this countdown and does not add to it.
        atCDCount_ = atCD;
    }
    if (target_ && target_->IsActive() && Distance(target_->Position(), object.Position()) < rangeAttack) {
        Attack();
        isCanATNow_ = false;
    }
}

/// It fixes its aim and turns its barrel there, then glows, then shoots along its barrel.
void B9_U_Skill1::Attack() {
    // The mark is taken once, 0.75 seconds before the bullet leaves.
    targetPosition_ = target_->Position() + Vec2{0, kAimHeight};
    aiming_ = true;
    look_->Play(Look("turret_aim"));
    DelayedCall(kAimSeconds + kFireWindUp, [this] {
        // Update can turn the barrel about 180 degrees in 0.75 seconds. A limit of 360 closes
        // whatever is left, so the bullet leaves straight at the mark.
        TurnBarrel(targetPosition_, 360);
        look_->Play(Look("turret_fire"));
        barrelLook_->Play(Look("turret_barrel_fire"));
        // The bullet carries a tenth of the boss's damage: 5 for a boss with 50.
        EnemyObjPooler::ins->GetObject<B9_Skill1Bullet>(EnemyObjType::B9_Skill1Bullet, shootPoint_->Position())
            .OnInstance(damage_ * kBossDamageShare, barrel_->Right());
        DelayedCall(kLandSeconds, [this] {
            // The barrel stays on its mark for another 0.4 seconds, and then follows the hero
            // again.
            aiming_ = false;
            look_->Play(Look("turret_idle"));
            barrelLook_->Play(Look("turret_barrel"));
        });
    });
}

void B9_U_Skill1::TakenDamage(float /*damage*/, EffectType type) {
    if (isDeath) return;
    // Every hit costs one point whatever its damage, so maxHealth is the number of hits it takes.
    curHealth -= 1;
    CreateHitVfx(type);
    // The bar shrinks with the share left, so 2 of 3 gives 0.67. The lower bound keeps it from
    // turning inside out, and maxHealth must be above 0.
    foreHealth_->SetLocalScale({std::max(curHealth, 0.f) / maxHealth, 1});
    if (curHealth > 0) return;
    // Set before the count is lowered; the check at the top then keeps a further hit from counting
    // this turret twice.
    isDeath = true;
    --B9_PlayAnimation::USungCount;
    EffectPooler::ins->GetObject(EffectType::E_HitBig, object.Position() + kHitPoint);
    object.Hide();
}

void B9_U_Skill1::CreateHitVfx(EffectType type) {
    // Both values stand for a hit without an effect, so nothing is taken from the pool.
    if (type == EffectType::None || type == kNoEffect) return;
    Random& random = Rng();
    const Vec2 at = object.Position() + kHitPoint +
                    Vec2{random.Range(-kHitScatter, kHitScatter), random.Range(-kHitScatter, kHitScatter)};
    Ref<Object> vfx = EffectPooler::ins->GetObject(type, at);
    vfx->SetLocalScale(1);
    // The pool's own clock may outlast the turret, so the effect hides itself.
    vfx->Get<Effect>().StopAfter(kHitVfxSeconds);
}

B9_Skill1Bullet::B9_Skill1Bullet() : EnemyProjectile(Shape::Circle(kSmallBulletRadius)) {
    object.Add<Effect>(Look("turret_bullet"));
    speed = kSmallBulletSpeed;
    timeExist = kSmallBulletSeconds;
    pointsAlongFlight = true;
    impact = EnemyObjType::B4_NormalImpact;
    impactScale = kImpactScale;
}

void B9_Skill1Bullet::OnInstance(float damage, Vec2 direction) {
    SetDamage(damage);
    Fly(direction * speed);
}

B9_Bullet::B9_Bullet() : EnemyProjectile(Shape::Circle(kShellRadius), 1) {
    look_ = object.Add<Effect>(Look("shell_right"));
    timeExist = 6;
}

void B9_Bullet::OnInstance(Vec2 v, std::string_view look) {
    CancelTimers();
    SetDamage(kDamage);
    look_->Play(Look(look));
    const Vec2 from = object.Position();
    // The path ends 1 to 2 units above `v`, and the shell drops the rest of the way.
    const Vec2 end = v + Vec2{0, Rng().Range(kLowestMark, kHighestMark)};
    Fly({0, 0});
    // The tween moves the shell along its arc, so gravity must not pull at it meanwhile.
    r2->SetKinematic(true);
    // The middle point is at a height of 5 in the field, not 5 above the start. From x -4 to x 2
    // it lies at (-1, 5).
    MoveAlong(object, {from, {(from.x + end.x) / 2, kArcTop}, end}, timeMove).OnComplete([this] {
        // At the end of the arc physics takes over again, and the shell falls with a starting
        // speed of 3.
        r2->SetKinematic(false);
        r2->SetVelocity({0, -kFallSpeed});
    });
}

void B9_Bullet::OnHitHero(IHealth& victim) {
    victim.TakenDamage(Damage(), 1, EffectType::E_HitBig);
    object.Hide();
}

void B9_Bullet::OnHitGround() {
    CancelTimers();
    Stick();
    object.SetY(Resolution::Ins->groundY);
    EffectPooler::ins->GetObject(EffectType::E_HitBig, object.Position());
    look_->Play(Look("shell_fade"));
    DelayedCall(kFadeSeconds, [this] { object.Hide(); });
}

B9_Skill2::B9_Skill2() {
    mark_ = object.AddChild("mark");
    mark_->Add<Effect>(Look("laser_mark"));
    for (int i = 0; i < 3; ++i) {
        lines_[i] = object.AddChild("line").Add<LineRenderer>("effects/shapes#beam_wave", kLaserWidth, kLaserColor);
        lines_[i]->core = kLaserCore;
        lines_[i]->glow = kLaserGlow;
        lines_[i]->scrollSpeed = kLaserFlow;
        lines_[i]->sortingOrder = DrawOrder::kSkillObject;
        // Side i runs from corner i to the next one, and this spark marks its start.
        hits_[i] = object.AddChild("hit", kCorners[i]);
        hits_[i]->Add<Effect>(Look("laser_corner"));
    }
}

Vec2 B9_Skill2::Corner(int i) const { return object.Position() + kCorners[i]; }

void B9_Skill2::OnInstance() {
    CancelTimers();
    isAttack = false;
    for (int i = 0; i < 3; ++i) {
        // Sides and sparks from an earlier use are hidden, so that only the mark on the ground
        // shows during the wait.
        lines_[i]->object.Hide();
        hits_[i]->Hide();
    }
    mark_->Show();
    mark_->Get<Effect>().Restart();
    DelayedCall(timeWaitAttack, [this] { StartRoutine(Draw()); });
}

/// Draws the sides one after another, each over `speedMoveLaser` seconds; the sides drawn stay deadly meanwhile.
Routine B9_Skill2::Draw() {
    for (int side = 0; side < 3; ++side) {
        // The remainder closes the triangle: the sides run from 0 to 1, 1 to 2 and 2 to 0.
        const Vec2 start = Corner(side), end = Corner((side + 1) % 3);
        hits_[side]->Show();
        LineRenderer& line = *lines_[side];
        line.SetEnds(start, start);
        line.object.Show();
        for (float t = 0; t < 1;) {
            // Time is added before drawing, so the last pass has t at 1 or more, and the clamp
            // puts the end exactly on the corner.
            t += DeltaTime() / speedMoveLaser;
            const Vec2 point = start + (end - start) * std::clamp(t, 0.f, 1.f);
            line.SetEnds(start, point);
            // Update does not test the sides until isAttack is set, so those already drawn have to
            // be tested here. During the third side that is two full sides and the growing piece.
            for (int drawn = 0; drawn < side; ++drawn) CheckAttack(Corner(drawn), Corner((drawn + 1) % 3));
            CheckAttack(start, point);
            co_await NextFrame{};
        }
    }
    // From here Update tests the whole triangle each frame until the timer below hides it.
    isAttack = true;
    DelayedCall(timeAttack, [this] { object.Hide(); });
}

void B9_Skill2::Update() {
    if (isAttack) CheckAllAttack();
}

void B9_Skill2::CheckAllAttack() {
    CheckAttack(Corner(0), Corner(2));
    CheckAttack(Corner(0), Corner(1));
    CheckAttack(Corner(2), Corner(1));
}

void B9_Skill2::CheckAttack(Vec2 start, Vec2 end) {
    const float length = Distance(start, end);
    // The direction is divided by the length, so a side with no length yet must be left out.
    if (length <= 0) return;
    const auto hit = Raycast(start, (end - start) / length, length, Layers::kPlayer);
    IHealth* victim = hit ? VictimOf(*hit->collider) : nullptr;
    // The sides are tested every frame, so a victim whose alpha status is set is passed over. The
    // hit itself is sent with DamageState::AlphaState.
    if (victim && !victim->GetAlphaStatus()) {
        victim->TakenDamage(Damage(), 1, EffectType::None, false, DamageState::AlphaState, 0.5f, 0);
    }
}

B9_Boom::B9_Boom() : EnemyProjectile(Shape::Circle(kBombRadius), kBombGravity) {
    object.Add<Effect>(Look("bomb"));
    speed = kBombSpeed;
    passesThroughGround = true;
}

void B9_Boom::OnInstance(Vec2 direction) {
    // Picks the column of the two tables above: 3 ground touches and 0.85 normally, 5 and 0.92 in
    // boss mode.
    const int mode = IsBossMode() ? 1 : 0;
    maxCount = kBounces[mode];
    friction = kFrictions[mode];
    count = 0;
    Fly(direction * speed);
}

void B9_Boom::OnHitGround() {
    const float groundY = Resolution::Ins->groundY;
    auto& blast =
        EnemyObjPooler::ins->GetObject<B6_Skill1Exp>(EnemyObjType::B6_Skill1Exp2, {object.Position().x, groundY});
    blast.object.SetLocalScale(kBombBlastScale);
    blast.SetStun(Damage());
    // The blast comes before this check, so the last touch explodes too. With a limit of 3 the
    // bomb bounces twice and is gone at the third.
    if (++count >= maxCount) return object.Hide();
    const Vec2 velocity = r2->Velocity();
    // Lifts the bomb until it rests on the ground, in case it has sunk in before the touch was
    // reported.
    object.SetY(std::max(object.Position().y, groundY + kBombRadius));
    // The absolute value sends it upward whichever way it was moving. At 0.85, a speed of (3, -4)
    // becomes (2.55, 3.4).
    r2->SetVelocity({velocity.x * friction, std::abs(velocity.y) * friction});
}

// The trigger sits on the claw, a child object, so its touches are passed on to the turret, where
// Catch decides whether they count.
void B9_Nipper::OnTriggerEnter(Collider& other) {
    if (other.object.tag != Tags::PLAYER || !b9_skill4) return;
    if (Player* hero = other.object.FindInParents<Player>()) b9_skill4->Catch(hero->object);
}

B9_Skill4::B9_Skill4() {
    look_ = object.Add<Effect>(Look("claw_turret_appear"));
    shootPoint_ = object.AddChild("shootPoint", kChainStart);
    line_ = object.AddChild("chain").Add<LineRenderer>("effects/shapes#chain", kChainWidth, kChainColor);
    line_->sortingOrder = DrawOrder::kSkillObject;
    nipper_ = object.AddChild("nipper", kChainStart);
    nipperLook_ = nipper_->Add<Effect>(Look("claw_fly"));
    nipperCol_ =
        nipper_->Add<Collider>(Collider::Trigger, Shape::Box(kClawSize), Layers::kEnemyAttack, Layers::kPlayer);
    nipper_->Add<B9_Nipper>().b9_skill4 = *this;
}

void B9_Skill4::OnInstance(float directionScale, BossWait waiting) {
    CancelTimers();
    waiting_ = waiting;
    tween_.Kill();
    isPulling_ = false;
    direction_ = directionScale;
    curRange = range * (IsBossMode() ? kClawBoost : 1);
    // A scale of -1 mirrors the turret together with its chain start and claw, so one set of
    // offsets serves both directions.
    object.SetLocalScale({directionScale, 1});
    nipper_->SetLocalPosition(kChainStart);
    nipper_->Hide();
    // Read only after the scale and the claw's place are set, because both change it. For a turret
    // at x 2 facing left it is 2 - 0.76 = 1.24.
    baseX_ = nipper_->Position().x;
    line_->object.Hide();
    look_->Play(Look("claw_turret_appear"));
    DelayedCall(kAppearSeconds, [this] {
        look_->Play(Look("claw_turret_idle"));
        DelayedCall(timeWaitToAttack, [this] {
            look_->Play(Look("claw_turret_launch"));
            DelayedCall(kLaunchSeconds, [this] { Launch(); });
        });
    });
}

// The line does not follow its ends by itself, so this must run after every move of the claw.
void B9_Skill4::SetChain() { line_->SetEnds(shootPoint_->Position(), nipper_->Position()); }

void B9_Skill4::Launch() {
    look_->Play(Look("claw_turret_pull"));
    nipper_->Show();
    nipperLook_->Play(Look("claw_fly"));
    line_->object.Show();
    SetChain();
    // The reach counts from the turret's own x, not from the chain's start. With a curRange of 6
    // the claw travels 5.24 units.
    tween_ = MoveXTo(*nipper_, object.Position().x + direction_ * curRange, timeMoveNipper)
                 .OnUpdate([this] { SetChain(); })
                 .OnComplete([this] { EndMove(nullptr); });
}

void B9_Skill4::Catch(Object& hero) {
    // From the first catch, or from the end of its reach, the claw takes no one else.
    if (isPulling_) return;
    auto& player = hero.Get<Player>();
    // The claw passes through a hero who is immortal or dead and keeps flying.
    if (player.status.isImmortal || player.isDeath) return;
    // The grab does no damage and only stuns; the harm comes from the blast at the turret.
    player.TakenDamage(0, 1, EffectType::None, false, DamageState::Stun, 1, 0);
    EndMove(&hero);
}

void B9_Skill4::EndMove(Object* carried) {
    // After a catch the outward move is still running. It would pull against the return and call
    // EndMove again at its end.
    tween_.Kill();
    isPulling_ = true;
    // Stays off for the whole way back; Explode turns it on again for the next use.
    nipperCol_->SetEnabled(false);
    nipperLook_->Play(Look("claw_grab"));
    Ref<Object> held = carried;
    DelayedCall(kGrabSeconds, [this, held] {
        // The way back takes half the time of a full reach, however far out the claw is. A catch
        // close to the turret is therefore pulled in more slowly.
        tween_ = MoveXTo(*nipper_, baseX_, timeMoveNipper * 0.5f)
                     .OnUpdate([this, held] {
                         SetChain();
                         // The hero is dragged along the ground under the claw, even when caught
                         // in the air. The reference is tested at each step, since the hero may be
                         // gone by then.
                         if (held) held->SetPosition({nipper_->Position().x, Resolution::Ins->groundY});
                     })
                     .OnComplete([this] { Explode(); });
    });
}

void B9_Skill4::Explode() {
    nipper_->Hide();
    nipperCol_->SetEnabled(true);
    line_->object.Hide();
    auto& blast = EnemyObjPooler::ins->GetObject<B6_Skill1Exp>(EnemyObjType::B6_skill1Exp,
                                                               object.Position() + Vec2{0, kTurretBlastHeight});
    blast.object.SetLocalScale(kTurretBlastScale);
    // In boss mode the claw's 1.5 applies to the blast's damage as well as to the reach.
    blast.SetUp(Damage() * (IsBossMode() ? kClawBoost : 1));
    // Whoever waits for this skill is told at the blast, 1.4 seconds before the turret has
    // vanished.
    waiting_.Done();
    DelayedCall(kAfterBlast, [this] {
        look_->Play(Look("claw_turret_vanish"));
        DelayedCall(kVanishSeconds, [this] { object.Hide(); });
    });
}

void RegisterB9Objects() {
    RegisterSkillObject<B9_U_Skill1>(EnemyObjType::B9_U_Skill1);
    RegisterSkillObject<B9_Skill1Bullet>(EnemyObjType::B9_Skill1Bullet);
    RegisterSkillObject<B9_Bullet>(EnemyObjType::B9_Bullet);
    // The names differ here: B9_Skill2 is the laser and must be asked for as B9_Laser. The claw's
    // B9_Nipper has no entry, because B9_Skill4 adds it to its own child.
    RegisterSkillObject<B9_Skill2>(EnemyObjType::B9_Laser);
    RegisterSkillObject<B9_Boom>(EnemyObjType::B9_Boom);
    RegisterSkillObject<B9_Skill4>(EnemyObjType::B9_Skill4);
}

}  // namespace ember
