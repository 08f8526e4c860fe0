/*
 * Turns the boss's chosen attack into an animation clip and lets events inside that clip launch
 * the projectiles. The burst and the sweep share one attack clip, which OnSkillComplete restarts
 * for as long as isNormalAttack_ or isOnSkill4_ is set; timers clear those flags. Chains, and the
 * saws of boss mode, run as routines that keep the boss in its skill until they report that they
 * are done. Interrupt resets the shared flags and the warning marker, so that a cut attack does
 * not go on looping.
 */
#include "bosses/b4/b4_play_animation.h"

#include "battle/enemy/enemy_ai.h"
#include "bosses/b4/b4_objects.h"
#include "bosses/boss_kit.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view skill1 = "skill1", skill2 = "skill2", skill3 = "skill3", skill4 = "skill4";
constexpr std::string_view targetAnim = "target";

constexpr Vec2 kSize{2.6f, 3.1f};
constexpr float kPurposefulWalks = 0.5f;

// The burst, and the sweep: the gun's aim starts beyond the hero, on the ground, and comes back toward the boss.
constexpr float kGunTurnRate = 6;
// kLaterLoops is the playback speed of the repeated loops, not their number; how many fit depends
// on the time window.
constexpr float timeNormalAT = 1.5f, kAimHeight = 0.7f, kReaim = 0.5f, kLaterLoops = 2;
// The sweep's window is 2 seconds, or 2 * 1.5 = 3 in boss mode. kSweepStep is the distance the aim
// moves per loop, not per second.
constexpr float timeOnskill4 = 2, kBossModeSweep = 1.5f, kSweepStart = 3.5f, kSweepStep = 0.15f;
constexpr float angle = 8, kMuzzleScatter = 0.2f;

constexpr int kGrenadePairs = 1, kGrenadePairsInBossMode = 2;
constexpr float kOuterThrow = 3;

constexpr int kChainCount = 4, kChainCountInBossMode = 6;
constexpr float timeBWSkill2 = 0.4f, kBossModeWait = 0.7f, kGap = 0.2f, kBossModeGap = 0.14f;
constexpr float kLife = 2, kBossModeLife = 2.4f, kChainRise = 6;
constexpr int kSteepestChain = 45;

constexpr int kSawsInBossMode = 3;
constexpr float kSawDelay = 0.5f;

class B4_AI final : public WalkingBossAI {
public:
    using enum B4_PlayAnimation::Skill;

    B4_AI() : WalkingBossAI({kGrenades, kChains, kSaw, kSweep}, {kNormalAttack, kGrenades, kSaw, kSweep}) {
        percentMoveToP = kPurposefulWalks;
    }

private:
    // Its gun reaches across the field: a pending attack is fired from anywhere in the picture.
    bool CanFire() const override { return IsAttackPending() && !IsHeldBack(); }
    bool EndsFreeze() const override { return IsAttackPending(); }
};

}  // namespace

B4_PlayAnimation::B4_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player, so the rig's left is the field's.
    minExtraExplosions = maxExtraExplosions = 1;
    smallGunPoint_ = skeleAnim->AddPoint("muzzle");
    bigGunPoint_ = skeleAnim->AddPoint("bigMuzzle");
    sawPoint_ = skeleAnim->AddPoint("saw");
    AimWith("target");
    AddExplosionPoints({"torso", "head", "gun", "saw", "mortar"});
    AddCues("bosses/b4/b4", {{"charge", "muzzle"},
                             {"load", "bigMuzzle"},
                             {"rattle", "torso"},
                             {"whirr", "saw"},
                             {"touchdown", "floor", 0.18f},
                             {"roar", "head", 0.1f},
                             {"sputter", "torso"},
                             {"burst", "torso", 0.2f}});

    // One clip serves two attacks, so the flags decide what this event fires. Once the window has
    // closed and both flags are down, the rest of the loop fires nothing.
    When(attack, "attack", [this] {
        PlaySound(AudioType::b4_skill4);
        if (isNormalAttack_) return OnAttackeNormalAttack();
        if (isOnSkill4_) OnAttackSkill4Atatck();
    });
    When(skill1, "attack", [this] {
        PlaySound(AudioType::b4_skill1);
        OnAttackSkill1();
    });
    When(skill2, "call", [this] {
        PlaySound(AudioType::b4_skill2);
        action.StartRoutine(OnInstanceSkill2(HoldSkill()));
    });
    When(skill3, "call", [this] { OnCallSkill3(); });
}

/// Between its shots the gun follows the hero.
void B4_PlayAnimation::Update() {
    // During the attack and wind-up clips the aim belongs to the loops; following the hero here
    // would undo the sweep's steps and the burst's scatter.
    if (entity->isDeath || IsPlaying(attack) || IsPlaying(skill4)) return;
    const Vec2 hero{HeroX(), Resolution::Ins->groundY + kAimHeight};
    // Covers a share of the remaining distance each frame, for instance 6 * 0.02 = 0.12 of it in a
    // 20 ms frame. The clamp keeps a long frame from overshooting the hero.
    targetPosition = Lerp(targetPosition, hero, Clamp01(kGunTurnRate * DeltaTime()));
}

Ref<Object> B4_PlayAnimation::Target() const { return enemyInfor->ai->p; }

void B4_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kGrenades) Play(skill1);
    if (i == kChains) Play(skill2);
    if (i == kSaw) Play(skill3);
    if (i == kSweep) PlaySkill4();
}

// Starts one loop for either attack. The aim is replaced before the clip plays, and Shoot later
// reads it from targetPosition.
void B4_PlayAnimation::PlayNormalAttackWithTarget(Vec2 position, float aSpeed) {
    PlayOn(subTrack, targetAnim, false, 1);
    targetPosition = position;
    Play(attack, aSpeed);
}

void B4_PlayAnimation::PlayNormalAttack() {
    PlayNormalAttackWithTarget({HeroX(), Resolution::Ins->groundY + kAimHeight}, 1);
    isNormalAttack_ = true;
    // Clearing the flag does not cut the clip. The loop under way runs to its end, where
    // OnShootingLoopEnd finds no flag and closes the attack.
    action.Invoke(timeNormalAT, [this] { isNormalAttack_ = false; });
}

/// The gun is raised, its muzzle glowing, before the sweep's first shot; its aim then stands beyond the hero.
void B4_PlayAnimation::PlaySkill4() {
    isOnSkill4_ = true;
    PlayOn(subTrack, targetAnim, false, 1);
    // With the boss at x 4 and the hero at 1 the side is 1: the aim starts at 1 - 3.5 = -2.5 and
    // each finished loop adds 0.15, toward the boss. With the boss on the left, both signs turn
    // round.
    sweepSide_ = object.Position().x > HeroX() ? 1.f : -1.f;
    targetPosition = {HeroX() - sweepSide_ * kSweepStart, Resolution::Ins->groundY};
    Play(skill4);
}

// The sweep's window opens only when the wind-up clip is over, so the length of that clip takes
// nothing from the shooting. The first volley uses the starting aim unchanged, since the step is
// taken at the end of a loop.
void B4_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == attack) return OnShootingLoopEnd();
    if (animation == skill4 && isOnSkill4_) {
        PlayNormalAttackWithTarget(targetPosition, kLaterLoops);
        action.Invoke(IsBossMode() ? timeOnskill4 * kBossModeSweep : timeOnskill4, [this] { isOnSkill4_ = false; });
    }
}

// Decides at each loop's end whether another follows. When neither flag is set, the aiming overlay
// is cleared and the rig goes back to its setup pose.
void B4_PlayAnimation::OnShootingLoopEnd() {
    if (isOnSkill4_) {
        targetPosition.x += sweepSide_ * kSweepStep;
        return PlayNormalAttackWithTarget(targetPosition, kLaterLoops);
    }
    if (isNormalAttack_) {
        // The offset is added to the last aim, not to the hero's present place, so the burst
        // wanders by up to 0.5 per loop and does not track a hero who runs.
        targetPosition.x -= Rng().Range(-kReaim, kReaim);
        return PlayNormalAttackWithTarget(targetPosition, kLaterLoops);
    }
    ClearSubTrackAnimation();
    skeleAnim->SetToSetupPose();
}

// The flags go down so that no later loop end restarts the clip. The marker is returned here
// because a chain routine cut during a wait does not reach its own Return.
void B4_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    isNormalAttack_ = isOnSkill4_ = false;
    marker_.Return();
    ClearSubTrackAnimation();
}

void B4_PlayAnimation::OnAttackeNormalAttack() { Shoot(EnemyObjType::B4_Bullet, BossAI::kNormalAttack, 0); }

void B4_PlayAnimation::OnAttackSkill4Atatck() {
    for (const float turn : {0.f, angle, -angle}) Shoot(EnemyObjType::B4_Skill4Bullet, kSweep, turn);
}

// The scatter shifts only where the shot starts. Its direction is taken from the unshifted muzzle,
// so shots with the same aim and turn fly parallel instead of meeting at the target.
void B4_PlayAnimation::Shoot(EnemyObjType key, int skill, float turn) {
    const Vec2 muzzle = smallGunPoint_->Position();
    const Vec2 from = muzzle + Vec2{Rng().Range(-kMuzzleScatter, kMuzzleScatter), 0};
    auto& shot = Launch<B4_Bullet>(key, from, skill);
    // A shot carries 0.15 of the skill's damage factor; the three shots of one sweep volley add up
    // to 0.45.
    shot.SetCaster(*enemyInfor, kShotShare * DamageFactor(skill));
    shot.OnInstance(Direction(AngleOf(targetPosition - muzzle) + turn));
}

void B4_PlayAnimation::OnAttackSkill1() {
    const int pairs = IsBossMode() ? kGrenadePairsInBossMode : kGrenadePairs;
    for (int pair = 0; pair < pairs; ++pair) {
        for (const float side : {1.f, -1.f}) {
            // The throw factors are 1 and -1, and boss mode adds 3 and -3, so the second pair is
            // thrown wider than the first.
            Launch<B4_Boom>(EnemyObjType::B4_Boom, bigGunPoint_->Position(), kGrenades)
                .OnInstance(*this, side * (pair == 0 ? 1 : kOuterThrow));
        }
    }
}

/// The boss stays in its skill, even in its idle pose, until the routine that calls the last chain or saw is over.
BossWait B4_PlayAnimation::HoldSkill() {
    return Wait([this] { PlayIdle(); });
}

// Warns, waits, drops a chain and pauses, once per chain. Boss mode is read once at the start, so
// a change midway cannot mix the two sets of timings.
Routine B4_PlayAnimation::OnInstanceSkill2(BossWait done) {
    const bool isBossMode = IsBossMode();
    const float w = timeBWSkill2 * (isBossMode ? kBossModeWait : 1);
    const float g = isBossMode ? kBossModeGap : kGap;
    const float L = isBossMode ? kBossModeLife : kLife;
    const int count = isBossMode ? kChainCountInBossMode : kChainCount;
    const Resolution& field = *Resolution::Ins;
    // camSize.x is used as half the picture's width: odd chains get a spot between the left edge
    // and the centre, even ones between the centre and the right edge.
    const float C = field.cam->object.Position().x, H = field.camSize.x;
    Random& random = Rng();
    for (int k = 1; k <= count; ++k) {
        const bool isOdd = k % 2 == 1;
        const Vec2 spot{isOdd ? C - random.Range(0, H) : C + random.Range(0, H), field.groundY};
        // One marker moves from spot to spot; a hidden one goes back to its pool, so the next is taken anew.
        if (marker_ && marker_->IsActive()) {
            marker_->SetPosition(spot);
        } else {
            marker_ = EnemyObjPooler::ins->GetObject(EnemyObjType::WarningVfx, spot);
        }
        co_await Seconds{w};

        // The third and fifth markers stay lit until they move on.
        if (k != 3 && k != 5) marker_.Return();
        const auto turn = static_cast<float>((isOdd ? 1 : -1) * random.Int(0, kSteepestChain));
        // Later chains get less time, so that they end with the earlier ones. Outside boss mode
        // the first three start at 0.4, 1.0 and 1.6 seconds and get 1.5, 0.9 and 0.3, which puts
        // each end at 1.9.
        const float a = k == 1   ? L - 0.5f
                        : k == 2 ? L - (w + g + 0.5f)
                                 : L - ((k - 1) * g + 0.5f + (k - 1) * timeBWSkill2);
        InstanceXich(spot, turn, a);
        if (k < count) co_await Seconds{g};
    }
    marker_.Return();
    done.Done();
}

// The rotation must be set before Up() is read, because the chain is shifted along its own axis
// away from the marked spot. Unturned, it starts 6 above the spot; at 45 degrees, about 4.24 up
// and 4.24 to the side.
void B4_PlayAnimation::InstanceXich(Vec2 position, float turn, float time) {
    auto& chain = Launch<B4_Xich>(EnemyObjType::B4_Xich, position, kChains);
    chain.object.SetRotation(turn);
    chain.object.SetPosition(position + chain.object.Up() * kChainRise);
    chain.OnInstance(time);
}

void B4_PlayAnimation::OnCallSkill3() {
    PlaySound(AudioType::b4_skill31);
    if (IsBossMode()) {
        action.StartRoutine(CallSawBossMode(HoldSkill()));
        return;
    }
    // The capture calls PlaceSaw at once, so the saw is seen standing for half a second before it
    // rolls.
    action.DelayedCall(kSawDelay, [this, saw = Lease<B4_Saw>(PlaceSaw())] { RollSaw(saw); });
}

// Each saw is placed as the one before it rolls: placed at 0, 0.5 and 1 second, rolled at 0.5, 1
// and 1.5. Only then is the boss let out of the skill.
Routine B4_PlayAnimation::CallSawBossMode(BossWait done) {
    for (int i = 0; i < kSawsInBossMode; ++i) {
        const Lease<B4_Saw> saw = PlaceSaw();
        co_await Seconds{kSawDelay};
        RollSaw(saw);
    }
    done.Done();
}

// Sets the saw on the ground below its mount, facing the hero, with its effects hidden. It counts
// as launched only in RollSaw, so each placed saw needs that second step.
B4_Saw& B4_PlayAnimation::PlaceSaw() {
    const Vec2 spot{sawPoint_->Position().x, Resolution::Ins->groundY};
    auto& saw = Ready<B4_Saw>(EnemyObjType::B4_Saw, spot, kGrenades);  // The saw cuts as hard as a grenade.
    saw.object.SetLocalScale({object.Position().x - HeroX() > 0 ? 1.f : -1.f, 1});
    saw.HideFx();
    return saw;
}

void B4_PlayAnimation::RollSaw(const Lease<B4_Saw>& saw) {
    // The saw may be gone by the time the delay is over; an empty lease then ends the call without
    // a sound.
    if (!saw) return;
    PlaySound(AudioType::b4_skill32);
    Launched(saw->object);
    saw->OnInstance();
}

void RegisterB4() {
    RegisterBoss<B4_PlayAnimation, B4_AI>("B4", kSize);
    RegisterB4Objects();
}

}  // namespace ember
