/*
 * Runs the Warden's blows and four skills as chains of clips, clip events and timed routines.
 * `PlaySkillAnim` starts a clip; from there either an "attack" event releases the embers or the
 * ult ball, or `OnSkillComplete` moves the beams into their loop and ends the hover. The sweep of
 * the beams and the burning run as routines on `action`, beside the clip. Flame, beams, leased
 * beam ends and held embers outlast a single call, so `Interrupt` has to clear them when a skill
 * is cut. `isHovering_` records that the boss is up, and lets it come down only once per hover.
 */
#include "bosses/b3/b3_play_animation.h"

#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_hazard.h"
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "bosses/b3/b3_balls.h"
#include "bosses/boss_kit.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/physics/queries.h"
#include "engine/render/effect.h"
#include "engine/render/line_renderer.h"

namespace ember {
namespace {

constexpr std::string_view attack_Left = "attack_Left", attack_Right = "attack_Right";
constexpr std::string_view skill1_1 = "skill1_1", skill1_2 = "skill1_2", skill1_3 = "skill1_3";
constexpr std::string_view skill2 = "skill2", skill3 = "skill3", skill4 = "skill4";

constexpr Vec2 kSize{1.6f, 2.9f};
constexpr float kPurposefulWalks = 0.5f;

// The beams: their widths in the campaign and in boss mode, counted in beam units.
constexpr float kBeamWidths[] = {2.8f, 3.2f}, kBeamUnit = 0.15f, kBeamCore = 0.35f, kBeamFlow = 14;
constexpr float kBeamReachInBossMode = 1.25f, kLaserLength = 30, kHoldSeconds = 0.5f;
constexpr Color kBeamColor = Color::Hex(0xff5a36);

// The hover: up, a wind-up with the flame lit, a drift over the hero while it burns, and down.
constexpr float kRise = 1.1f, kRiseSeconds = 0.2f, kBurnWindUp = 0.6f;
constexpr float kDrift = 3, kDriftSeconds = 3, kEdgeClearance = 1.5f;
constexpr int kBurns = 7;
constexpr float kBurnInterval = 0.5f, kBurnReach = 1.8f;

// The embers, each with its horizontal throw and its place beside the lantern while it is held.
constexpr float kBallDelay = 0.1f;
// The order matters: outside boss mode only the first two are used, so the two halves of a
// mirrored pair must stay together. `ThrowBalls` reads the same index as `MakeBalls`.
constexpr struct {
    float direc;
    Vec2 held;
} kBalls[] = {{2, {0.55f, 0.35f}}, {-2, {-0.55f, 0.35f}}, {3.5f, {0.95f, -0.1f}}, {-3.5f, {-0.95f, -0.1f}}};

constexpr float kLowestAim = 0.3f, kHighestAim = 0.6f;

class B3_AI final : public WalkingBossAI {
public:
    using enum B3_PlayAnimation::Skill;

    B3_AI() : WalkingBossAI({kLasers, kFlameHover, kSplittingBalls, kUltBall}, {kLasers, kSplittingBalls, kUltBall}) {
        percentMoveToP = kPurposefulWalks;
    }
};

void StopSound(AudioType sound) { AudioManager::instance->StopAudio(sound); }

}  // namespace

B3_PlayAnimation::B3_PlayAnimation() {
    moveLeft = "move_Left";
    moveRight = "move_Right";
    at1_ = AddAttackBox("at1", EffectType::E_HitBig);
    at2_ = AddAttackBox("at2", EffectType::E_HitBig);
    shootPoint_ = skeleAnim->AddPoint("eye");

    flame_ = object.AddChild("flame");
    skeleAnim->Attach(*flame_, "flame");
    flame_->Add<Effect>("bosses/b3/b3#hover_flame");
    flame_->Hide();
    for (Ref<LineRenderer>* line : {&line1_, &line2_}) {
        *line = object.AddChild("beam").Add<LineRenderer>("effects/shapes#beam_wave", kBeamWidths[0] * kBeamUnit,
                                                          kBeamColor);
        (*line)->core = kBeamCore;
        (*line)->glow = 0.5f;
        (*line)->scrollSpeed = kBeamFlow;
        (*line)->sortingOrder = DrawOrder::kSkillObject;
        (*line)->object.Hide();
    }

    AddExplosionPoints({"lantern", "chest", "rightHand", "leftHand"});
    AddCues("bosses/b3/b3", {{"heat_right", "rightHand"},
                             {"heat_left", "leftHand"},
                             {"smash_right", "rightHand", 0.1f},
                             {"smash_left", "leftHand", 0.1f},
                             {"charge", "eye"},
                             {"gather", "eye"},
                             {"ignite", "lantern", 0.12f},
                             {"shatter", "lantern", 0.2f}});

    for (const std::string_view swing : {attack_Left, attack_Right}) {
        When(swing, "attack", [this] {
            PlaySound(AudioType::b3_atk);
            at1_->SetDamage(entity->status.damage);
            at2_->SetDamage(entity->status.damage);
        });
    }
    // The clip's event has to come after the 0.1 s at which `MakeBalls` runs, or there is nothing
    // to throw.
    When(skill3, "attack", [this] { ThrowBalls(); });
    When(skill4, "attack", [this] { CallAttackSkill4(); });
}

/// It faces the player, so `attack_Right` is the blow to the field's left.
void B3_PlayAnimation::PlayNormalAttack() { Play(object.Position().x - HeroX() > 0 ? attack_Right : attack_Left, 1); }

void B3_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kLasers) PlaySkill1();
    if (i == kFlameHover) PlaySkill2();
    if (i == kSplittingBalls) PlaySkill3();
    if (i == kUltBall) PlaySkill4();
}

void B3_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == skill1_1) {
        Loop(skill1_2);
        // The ends are leased before `ShowLaser` starts, since the routine dereferences both from
        // its first pass on.
        beamEndCache1_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B3_BeamEnd, object.Position());
        beamEndCache2_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B3_BeamEnd, object.Position());
        PlaySound(AudioType::b3_skill11);
        PlaySound(AudioType::b3_skill12);
        action.StartRoutine(ShowLaser());
    } else if (animation == skill2) {
        EndHover();
    }
}

void B3_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    HideLaser();
    balls_.clear();
    // The hover is undone here just as in `EndHover`, which is reached only when the clip
    // completes.
    if (IsFlameLit() || isHovering_) {
        flame_->Hide();
        StopSound(AudioType::phunlua);
        Land();
    }
}

bool B3_PlayAnimation::IsBeaming() const {
    // The leases count too: they are taken before the beams are shown, so a cut in between still
    // returns them.
    return line1_->object.IsActive() || line2_->object.IsActive() || beamEndCache1_ || beamEndCache2_;
}

bool B3_PlayAnimation::IsFlameLit() const { return flame_->IsActive(); }

void B3_PlayAnimation::PlaySkill1() { Play(skill1_1); }

Routine B3_PlayAnimation::ShowLaser() {
    const float k = IsBossMode() ? kBeamReachInBossMode : 1;
    for (LineRenderer* line : {line1_.Get(), line2_.Get()}) {
        line->width = kBeamWidths[IsBossMode() ? 1 : 0] * kBeamUnit;
        line->object.Show();
    }
    const float x = object.Position().x, ground = Resolution::Ins->groundY;
    float reach = startPos;
    Vec2 dirA{0, -1}, dirB{0, -1};
    // A paused game runs this on with no time passing: the beams hold still, and hurt nobody more.
    for (float t = 0; t < 1;) {
        if (const float dt = DeltaTime(); dt > 0) {
            t += dt / timeOnLaser1;
            // The eye is read again in each pass, while the aim points stay tied to the `x` taken
            // at the start.
            const Vec2 start = shootPoint_->Position();
            dirA = Normalized(Vec2{x + reach, ground} - start);
            dirB = Normalized(Vec2{x - reach, ground} - start);
            ShootBeamInDir(start, dirA, *beamEndCache1_, *line1_);
            ShootBeamInDir(start, dirB, *beamEndCache2_, *line2_);
            reach += laserSpeed * k * dt;
        }
        co_await NextFrame{};
    }
    // For the hold, the eye's place and both directions are frozen. The rays are still cast, so a
    // hero who steps in is hit.
    const Vec2 held = shootPoint_->Position();
    for (float t = 0; t < 1;) {
        if (const float dt = DeltaTime(); dt > 0) {
            t += dt / kHoldSeconds;
            ShootBeamInDir(held, dirA, *beamEndCache1_, *line1_);
            ShootBeamInDir(held, dirB, *beamEndCache2_, *line2_);
        }
        co_await NextFrame{};
    }
    HideLaser();
    // `skill1_2` loops and does not end by itself; this closing clip takes the boss out of it.
    Play(skill1_3);
}

// The ray stops at the first player or ground collider, so a hero in the way shortens the beam and
// takes the hit. With nothing hit, the beam runs its full 30 units. It is called for each beam in
// every frame that time passes, and asks for a hit each time.
void B3_PlayAnimation::ShootBeamInDir(Vec2 start, Vec2 dir, Object& beamEnd, LineRenderer& line) {
    const auto hit = Raycast(start, dir, kLaserLength, Layers::kPlayer | Layers::kGround);
    const Vec2 end = hit ? hit->point : start + dir * kLaserLength;
    line.SetEnds(start, end);
    beamEnd.SetPosition(end);
    if (IHealth* victim = hit ? VictimOf(*hit->collider) : nullptr) AreaHit(*victim, SkillDamage(kLasers));
}

void B3_PlayAnimation::HideLaser() {
    // `Interrupt` calls this on any cut, so it does nothing unless a beam or a lease is out.
    if (!IsBeaming()) return;
    line1_->object.Hide();
    line2_->object.Hide();
    beamEndCache1_.Return();
    beamEndCache2_.Return();
    StopSound(AudioType::b3_skill12);
}

void B3_PlayAnimation::PlaySkill2() {
    ClearSlot();
    Play(skill2);
    SetKinematic(true);
    rb->SetVelocity({0, 0});
    // Taken before the rise, for `Land` returns to this height. The body is already kinematic and
    // without speed, which leaves its height to the tweens.
    groundedY_ = object.Position().y;
    isHovering_ = true;
    action.MoveYTo(object, groundedY_ + kRise, kRiseSeconds);
    PlaySound(AudioType::b2_skill2);
    PlaySound(AudioType::phunlua);
    flame_->Show();
    action.StartRoutine(BurnBelow());
}

/// The flame is lit before it burns anyone. It drifts toward the hero's side of the moment it begins.
Routine B3_PlayAnimation::BurnBelow() {
    co_await Seconds{kBurnWindUp};
    const float side = HeroX() - object.Position().x >= 0 ? 1.f : -1.f;
    const float limit = Resolution::Ins->maxSizeX - kEdgeClearance;
    // The drift is clamped so that it ends at least 1.5 short of `maxSizeX`: with a limit of 7.5,
    // a boss at 6 drifting right stops at 7.5, not 9.
    action.MoveXTo(object, std::clamp(object.Position().x + kDrift * side, -limit, limit), kDriftSeconds);
    // Seven checks, at 0.6 s, 1.1 s and so on to 3.6 s after the routine starts, which is also
    // when the 3 s drift ends. The target is looked up anew each time, so a change of target in
    // mid-hover counts.
    for (int i = 0; i < kBurns; ++i) {
        // Whom the boss is after; a decoy has no health, and is not burnt.
        const EnemyAI& brain = *enemyInfor->ai;
        const Vec2 hero = brain.TargetPosition();
        IHealth* victim = brain.TargetHealth();
        if (victim && std::abs(hero.x - object.Position().x) < kBurnReach && hero.y < object.Position().y) {
            AreaHit(*victim, SkillDamage(kFlameHover));
        }
        co_await Seconds{kBurnInterval};
    }
}

void B3_PlayAnimation::EndHover() {
    flame_->Hide();
    StopSound(AudioType::phunlua);
    Land();
}

void B3_PlayAnimation::Land() {
    if (!std::exchange(isHovering_, false)) return;
    // Not on `action`: a cut must not leave it in the air.
    MoveYTo(object, groundedY_, kRiseSeconds);
}

void B3_PlayAnimation::PlaySkill3() {
    Play(skill3);
    // Run on `action`, so that it belongs to the skill and is dropped with it on a cut.
    action.DelayedCall(kBallDelay, [this] { MakeBalls(); });
}

void B3_PlayAnimation::MakeBalls() {
    balls_.clear();
    const int count = IsBossMode() ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        auto& ball = Ready<B3_Skill3Bullet>(EnemyObjType::B3_FirstBullet, shootPoint_->Position(), kSplittingBalls);
        ball.SetFirst(*shootPoint_, kBalls[i].held);
        balls_.emplace_back(ball);
    }
}

void B3_PlayAnimation::ThrowBalls() {
    PlaySound(AudioType::b3_skill3);
    for (size_t i = 0; i < balls_.size(); ++i) {
        // An ember that is gone is skipped, not erased, so the others keep the throw that matches
        // their held place.
        if (!balls_[i]) continue;
        balls_[i]->OnInstance(kBalls[i].direc);
        Launched(balls_[i]->object);
    }
    balls_.clear();
}

void B3_PlayAnimation::PlaySkill4() { Play(skill4); }

void B3_PlayAnimation::CallAttackSkill4() {
    PlaySound(AudioType::b3_skill41);
    const Vec2 from = shootPoint_->Position();
    // Aims 0.3 to 0.6 above the target's position. Normalizing then keeps the distance out of the
    // speed: an offset of {4, -3} becomes {0.8, -0.6}, which the ball multiplies by 7.
    const Vec2 target = enemyInfor->ai->TargetPosition() + Vec2{0, Rng().Range(kLowestAim, kHighestAim)};
    Launch<B3_Bullet>(EnemyObjType::B3_Bullet, from, kUltBall).OnInstanceUlt(Normalized(target - from));
}

void RegisterB3() {
    RegisterBoss<B3_PlayAnimation, B3_AI>("B3", kSize);
    RegisterSkillObject<B3_Skill3Bullet>(EnemyObjType::B3_FirstBullet, true);
    RegisterSkillObject<B3_Skill3Bullet>(EnemyObjType::B3_SecondBullet, false);
    RegisterSkillObject<B3_Bullet>(EnemyObjType::B3_Bullet);
}

}  // namespace ember
