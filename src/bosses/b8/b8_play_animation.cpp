/*
 * Turns the skill chosen for the boss into a skeleton animation, and the animation's events into
 * shots. PlayNormalAttack and PlaySkillAnim start the animations, and the handlers set up in the
 * constructor do the launching at the "call" and "attack" events. The normal attack also steers
 * targetPosition, and isAiming_ decides whether the aiming routine or the rest position may write
 * to it. Skills that last longer than one event run as routines on `action`.
 */
#include "bosses/b8/b8_play_animation.h"

#include "bosses/b8/b8_skills.h"
#include "bosses/boss_ai.h"
#include "bosses/boss_kit.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view skill1 = "skill1", skill2 = "skill2", skill3_right = "skill3_right",
                           skill3_Left = "skill3_Left", skill4 = "skill4", targetAnim = "target";

constexpr Vec2 kSize{1.6f, 3};
constexpr float kAttackPace = 0.9f, kAimSeconds = 0.1f, kLowestAim = 0.5f, kHighestAim = 1.4f;
constexpr float kEdgeInset = 0.5f, kBossModeBallInterval = 1.5f;
constexpr float kShardSpacing = 0.8f, kShardsAboveView = 3, timeWaitInIce = 0.3f;
constexpr int kShardReach = 4;
constexpr float kSpearScatter = 2.5f, kBossModeScale = 1.3f;
constexpr float kViewMargin = 1.3f;

class B8_AI final : public StationaryBossAI {
public:
    using enum B8_PlayAnimation::Skill;

    B8_AI() : StationaryBossAI({kRollingBall, kShardRain, kSealingOrb, kIceSpear}, {kNormalAttack, kSealingOrb}) {}

protected:
    /// Its wander turns back at the edge of the picture, so that it is not left half out of sight.
    void OnFreezeState() override {
        const Resolution& field = *Resolution::Ins;
        const float fromCentre = object.Position().x - field.cam->object.Position().x;
        // The product is positive only when it heads away from the centre. At 5 left of the
        // centre, moving left gives -1 * -5 = 5 and moving right gives -5. So it turns once at the
        // margin and does not flip again while walking back in.
        if (directionFreeze * fromCentre > field.camSize.x - kViewMargin) directionFreeze = -directionFreeze;
        StationaryBossAI::OnFreezeState();
    }
};

float BossModeScale() { return IsBossMode() ? kBossModeScale : 1; }

}  // namespace

B8_PlayAnimation::B8_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player, so the rig's left is the field's.
    for (const char* point : {"shoot1", "shoot2", "shoot3"})
        normalShootPoints_.emplace_back(skeleAnim->AddPoint(point));
    skill3ShootPoint_ = skeleAnim->AddPoint("orb");
    AimWith("aim");
    // The resting aim is kept relative to the boss, so that RestAim can restore it wherever the
    // boss has walked.
    baseTargetOffset_ = targetPosition - object.Position();
    AddExplosionPoints({"heart", "crown", "arm"});
    AddCues("bosses/b8/b8", {{"rime", "ground"},
                             {"awaken", "heart", 0.14f},
                             {"charge", "hand"},
                             {"muzzle", "hand"},
                             {"summon", "heart"},
                             {"frost", "ground", 0.06f},
                             {"sky", "crown"},
                             {"shatter", "heart", 0.2f}});

    // Clearing the flag stops MoveTargetPosition, which would otherwise overwrite the point set
    // here. From this event until the animation ends the aim stays fixed.
    When(attack, "call", [this] {
        isAiming_ = false;
        targetPosition = enemyInfor->ai->TargetPosition();
    });
    When(attack, "attack", [this] { InstanceNormal(); });
    When(skill1, "call", [this] {
        PlaySound(AudioType::b_goiskill);
        if (IsBossMode()) {
            action.StartRoutine(ISkill1BossMode());
        } else {
            InstanceSkill1();
        }
    });
    When(skill2, "attack", [this] {
        // However often the event comes during one play, only the first starts a rain.
        // PlaySkillAnim sets the count back to 0 before each play.
        if (skill2Count_ != 0) return;
        skill2Count_ = 1;
        action.StartRoutine(StartSpawnIce());
    });
    // Both directions need the same handlers, since PlaySkillAnim picks one of them by the hero's
    // side.
    for (const std::string_view throwing : {skill3_Left, skill3_right}) {
        When(throwing, "call", [this] { InstanceSkill3Ball(); });
        When(throwing, "attack", [this] { ThrowBall(); });
    }
    When(skill4, "call", [this] { InstanceIceSpear(); });
}

void B8_PlayAnimation::Update() {
    // Both tests are needed: after "call" isAiming_ is already false, yet the aim must stay locked
    // on the hero until the attack animation is over.
    if (!isAiming_ && !IsPlaying(attack)) RestAim();
}

void B8_PlayAnimation::RestAim() { targetPosition = object.Position() + baseTargetOffset_; }

void B8_PlayAnimation::PlayNormalAttack() {
    ClearSubTrackAnimation();
    Play(attack, kAttackPace);
    PlayOn(subTrack, targetAnim, false, 1);
    const Vec2 aim = enemyInfor->ai->TargetPosition() + Vec2{0, Rng().Range(kLowestAim, kHighestAim)};
    // MoveTargetPosition quits at the first frame that finds this false, and Update would pull the
    // aim back to rest.
    isAiming_ = true;
    action.StartRoutine(MoveTargetPosition(kAimSeconds, aim));
}

Routine B8_PlayAnimation::MoveTargetPosition(float seconds, Vec2 endPos) {
    const Vec2 from = targetPosition;
    // With 0.1 seconds to go and frames of 0.02, each step adds about 0.2. The last step may pass
    // 1, so the clamp ends the move exactly on endPos.
    for (float t = 0; t < 1;) {
        co_await NextFrame{};
        if (!isAiming_) co_return;  // Locked on the hero at "call".
        t += DeltaTime() / seconds;
        targetPosition = Lerp(from, endPos, Clamp01(t));
    }
}

void B8_PlayAnimation::InstanceNormal() {
    for (const Ref<Object>& point : normalShootPoints_) {
        auto& bolt = Launch<B8_NormalBullet>(EnemyObjType::B8_NormalBullet, point->Position(), BossAI::kNormalAttack);
        // The rotation has to be set before OnInstance, which sends the bolt along its own right
        // axis.
        bolt.object.SetRotation(point->Rotation());
        bolt.OnInstance();
    }
}

void B8_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kRollingBall) Play(skill1);
    if (i == kShardRain) {
        // The rain is centred on where the hero stands as the animation starts and does not follow
        // afterwards.
        basePosSkill2_ = {HeroX(), Resolution::Ins->camSize.y + kShardsAboveView};
        skill2Count_ = 0;
        Play(skill2);
    }
    // With the hero at exactly the same x, it throws to the right.
    if (i == kSealingOrb) Play(object.Position().x > HeroX() ? skill3_Left : skill3_right);
    if (i == kIceSpear) Play(skill4);
}

void B8_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == attack) {
        isAiming_ = false;
        RestAim();
        ClearSubTrackAnimation();
    }
}

void B8_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    // Drops the aim as OnSkillComplete does. The return to rest is left to Update, which does it
    // once the attack no longer plays.
    isAiming_ = false;
    ClearSubTrackAnimation();
}

void B8_PlayAnimation::InstanceSkill1() {
    // From an edge of the picture, or of the field where the picture is wider, so that it is seen forming.
    const Resolution& field = *Resolution::Ins;
    const float side = RandomSide(), limit = field.maxSizeX - kEdgeInset;
    // With the camera at 10, a camSize.x of 8 and a maxSizeX of 15, the right edge gives 17.5, cut
    // to 14.5, and the left edge gives 2.5. The clamp needs maxSizeX to be at least kEdgeInset.
    const float x = std::clamp(field.cam->object.Position().x + side * (field.camSize.x - kEdgeInset), -limit, limit);
    Launch<B8_Skill1>(EnemyObjType::B8_Skill1Ball, {x, field.groundY}, kRollingBall).OnInstance();
}

Routine B8_PlayAnimation::ISkill1BossMode() {
    for (int i = 0; i < 2; ++i) {
        InstanceSkill1();
        // The wait also follows the second ball, so the routine lasts 3 seconds although its last
        // ball appears after 1.5.
        co_await Seconds{kBossModeBallInterval};
    }
}

// One sweep is 9 shards from -3.2 to 3.2, mirrored when side is -1. Two sweeps there and back give
// 18 offsets, and boss mode adds a third for 27. Each sweep starts where the last one ended, so
// the turning point comes twice in a row.
std::vector<float> B8_PlayAnimation::ShardOffsets(float side, bool isBossMode) {
    std::vector<float> offsets;
    const auto sweep = [&](int from, int to) {
        const int step = from < to ? 1 : -1;
        // The end is tested after the push, so that both ends are included whichever way it
        // counts.
        for (int k = from;; k += step) {
            offsets.push_back(static_cast<float>(k) * side * kShardSpacing);
            if (k == to) break;
        }
    };
    sweep(-kShardReach, kShardReach);
    sweep(kShardReach, -kShardReach);
    if (isBossMode) sweep(-kShardReach, kShardReach);
    return offsets;
}

Routine B8_PlayAnimation::StartSpawnIce() {
    // The rain starts on the outer side and sweeps toward the middle first. A centre at 5 gives
    // side -1, so the shards fall from 8.2 down to 1.8. A centre at 0 is treated like one on the
    // left.
    const float side = basePosSkill2_.x > 0 ? -1.f : 1.f;
    for (const float offset : ShardOffsets(side, IsBossMode())) {
        Launch<B8_Skill2Bullet>(EnemyObjType::B8_Skill2Ice, basePosSkill2_ + Vec2{offset, 0}, kShardRain).OnInstance();
        // At 0.3 seconds a shard, the rain lasts about 5.4 seconds, or 8.1 in boss mode.
        co_await Seconds{timeWaitInIce};
    }
}

void B8_PlayAnimation::InstanceSkill3Ball() {
    // The orb is only made ready at "call". ball_ carries it to the "attack" event, where
    // ThrowBall passes it to Launched and throws it.
    auto& ball = Ready<B8_KhoaSkillBall>(EnemyObjType::B8_KhoaSkillBall, skill3ShootPoint_->Position(), kSealingOrb);
    ball.object.SetLocalScale(BossModeScale());
    ball.OnInstance();
    ball_ = ball;
}

void B8_PlayAnimation::ThrowBall() {
    // By the "attack" event the orb may already be hidden, and then there is nothing to throw.
    if (!ball_ || !ball_->object.IsActive()) return;
    Launched(ball_->object);
    ball_->Attack(enemyInfor->ai->TargetPosition());
}

void B8_PlayAnimation::InstanceIceSpear() {
    const Vec2 spot{HeroX() + Rng().Range(-kSpearScatter, kSpearScatter), Resolution::Ins->groundY};
    auto& spear = Launch<B8_IceSpear>(EnemyObjType::B8_Skill4Ice, spot, kIceSpear);
    // Set on every use, also when it is 1, so that a spear enlarged in boss mode does not stay
    // large when reused.
    spear.object.SetLocalScale(BossModeScale());
    spear.OnInstance();
}

void RegisterB8() {
    RegisterBoss<B8_PlayAnimation, B8_AI>("B8", kSize);
    // The class and EnemyObjType pairs here must match those given to Launch and Ready above. The
    // names do not always agree: B8_IceSpear goes with B8_Skill4Ice.
    RegisterSkillObject<B8_NormalBullet>(EnemyObjType::B8_NormalBullet);
    RegisterSkillObject<B8_Skill1>(EnemyObjType::B8_Skill1Ball);
    RegisterSkillObject<B8_Skill2Bullet>(EnemyObjType::B8_Skill2Ice);
    RegisterSkillObject<B8_KhoaSkillBall>(EnemyObjType::B8_KhoaSkillBall);
    RegisterSkillObject<B8_IceSpear>(EnemyObjType::B8_Skill4Ice);
}

}  // namespace ember
