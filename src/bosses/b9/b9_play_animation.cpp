#include "bosses/b9/b9_play_animation.h"

#include "battle/enemy/enemy_ai.h"
#include "bosses/b9/b9_objects.h"
#include "bosses/boss_ai.h"
#include "bosses/boss_kit.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view skill1 = "skill1", skill2 = "skill2", skill3Left = "skill3Left", skill3Right = "skill3Right",
                           skill4 = "skill4", skill4_mix = "skill4_mix", mix_eye = "mix_eye",
                           attack_Right = "attack_Right", attack_Left = "attack_Left";

constexpr std::string_view die_Loop = "die_Loop";

constexpr Vec2 kSize{1.7f, 3};
constexpr float kPurposefulWalks = 0.4f;

constexpr float kEdge = 1.5f, kLaserSpread = 4, kBossModeSpawnSeconds = 2.5f, kSpawnSeconds = 4;
constexpr Vec2 skill3Direction{0.5f, 0.866f};
constexpr float kTurretInsideView = 0.6f;  // A turret's half width, and a little more.

float Edge() { return Resolution::Ins->maxSizeX - kEdge; }

/// A spot of the ground kept as far inside the field's edges as inside the picture's, so that what rises there is
/// seen on a narrow screen too.
float SpotInView() {
    const Rect view = Resolution::Ins->cam->VisibleArea();
    const float lowest = std::max(-Edge(), view.min.x + kEdge), highest = std::min(Edge(), view.max.x - kEdge);
    return lowest < highest ? Rng().Range(lowest, highest) : Rng().Range(-Edge(), Edge());
}

class B9_AI final : public WalkingBossAI {
public:
    using enum B9_PlayAnimation::Skill;

    // Its shell, its laser and its bomb leave from its body, so it walks into the picture before them.
    B9_AI() : WalkingBossAI({kLaser, kBomb, kClaw}, {kNormalAttack, kLaser, kBomb}) {
        percentMoveToP = kPurposefulWalks;
    }
};

}  // namespace

B9_PlayAnimation::B9_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player, so the rig's left is the field's.
    skill1ShootPoint_ = skeleAnim->AddPoint("hatch");
    rightShootPoint_ = skeleAnim->AddPoint("rightCannon");
    leftShootPoint_ = skeleAnim->AddPoint("leftCannon");
    AddExplosionPoints({"head", "chest", "rightCannon", "leftCannon"});
    AddCues("bosses/b9/b9", {{"charge_left", "leftCannon"},
                             {"charge_right", "rightCannon"},
                             {"hatch_glow", "hatch"},
                             {"laser_glow", "chest"},
                             {"claw_glow", "chest"},
                             {"awaken", "chest", 0.14f},
                             {"shatter", "chest", 0.2f}});

    When(skill3Left, "attack", [this] { ThrowBomb(*leftShootPoint_, -1); });
    When(skill3Right, "attack", [this] { ThrowBomb(*rightShootPoint_, 1); });
    When(attack_Left, "attack", [this] { ShootArc(*rightShootPoint_, "shell_right"); });
    When(attack_Right, "attack", [this] { ShootArc(*leftShootPoint_, "shell_left"); });
    When(skill1, "call", [this] { OnInstanceSkill1(); });
    When(skill2, "call", [this] {
        const float x = object.Position().x, ground = Resolution::Ins->groundY;
        if (!IsBossMode()) return OnInstanceSkill2({x, ground});
        OnInstanceSkill2({std::clamp(x - kLaserSpread, -Edge(), Edge()), ground});
        OnInstanceSkill2({std::clamp(x + kLaserSpread, -Edge(), Edge()), ground});
    });
}

void B9_PlayAnimation::PlayStartAnim() {
    BossPlayAnimation::PlayStartAnim();
    TrackEntry* entrance = skeleAnim->Current(mainTrack);
    if (!entrance || entrance->Name() != startAnim) return;
    entrance->onComplete = [this, entered = entrance->onComplete](TrackEntry& entry) {
        timeSpawn = IsBossMode() ? kBossModeSpawnSeconds : kSpawnSeconds;
        StartRoutine(SpawnU());
        if (entered) entered(entry);
    };
}

void B9_PlayAnimation::PlayIdle() {
    BossPlayAnimation::PlayIdle();
    if (entity->isDeath) return;
    ClearTopTrackAnimation();
    PlayOn(topTrack, mix_eye, true, 1);
}

void B9_PlayAnimation::OnStart(TrackEntry& entry) {
    if (entry.Name() == mix_eye || entry.Name() == skill4_mix) return;
    BossPlayAnimation::OnStart(entry);
}

void B9_PlayAnimation::PlayNormalAttack() {
    ClearMainTrackAnimation();
    Play(object.Position().x > HeroX() ? attack_Left : attack_Right);
}

void B9_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kLaser) {
        ClearMainTrackAnimation();
        Play(skill2);
    }
    if (i == kBomb) {
        ClearMainTrackAnimation();
        Play(object.Position().x > HeroX() ? skill3Left : skill3Right);
    }
    if (i == kClaw) {
        // The spot is chosen as the wind-up begins and marked on the ground until the turret rises there.
        clawX_ = SpotInView();
        clawMark_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B2_Warning, {clawX_, Resolution::Ins->groundY});
        ClearMainTrackAnimation();
        Play(skill4);
        ClearSubTrackAnimation();
        PlayOn(subTrack, skill4_mix, true, 1);
    }
}

void B9_PlayAnimation::PlaySkill1() {
    ClearMainTrackAnimation();
    Play(skill1);
}

void B9_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation != skill4) return;
    ClearSubTrackAnimation();
    ClearSlot();
    InstanceClawTurret();
}

void B9_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    clawMark_.Return();
    ClearSubTrackAnimation();
}

/// The wreck smoulders until it is taken away.
void B9_PlayAnimation::OnCompleteDie() {
    skeleAnim->ClearTracks();
    Loop(die_Loop);
    BossPlayAnimation::OnCompleteDie();
}

/// Its count is shared by every B9; a turret asked for counts at once, before it has come.
Routine B9_PlayAnimation::SpawnU() {
    USungCount = 0;
    while (true) {
        // A boss stood down, in its victory or between heroes, calls no more.
        if (USungCount < maxU && !enemyInfor->ai->IsHeldBy(BrainHold::Roster)) {
            ++USungCount;
            // Busy or dead, it drops the turret without a pause.
            if (entity->status.isUsingSkill || entity->isDeath) {
                OnInstanceSkill1();
            } else {
                PlaySkill1();
            }
        }
        co_await Seconds{timeSpawn};
    }
}

/// The turret leaves the hatch. With the hatch outside the picture it comes in over the picture's edge on the boss's
/// side instead, so that nobody sees a turret land that came from nowhere.
void B9_PlayAnimation::OnInstanceSkill1() {
    const Rect view = Resolution::Ins->cam->VisibleArea();
    const Vec2 hatch = skill1ShootPoint_->Position();
    const Vec2 from{std::clamp(hatch.x, view.min.x + kTurretInsideView, view.max.x - kTurretInsideView),
                    std::min(hatch.y, view.max.y - kTurretInsideView)};
    auto& turret = EnemyObjPooler::ins->GetObject<B9_U_Skill1>(EnemyObjType::B9_U_Skill1, from);
    turret.OnInstance(*this, {SpotInView(), Resolution::Ins->groundY});
}

void B9_PlayAnimation::OnInstanceSkill2(Vec2 pos) {
    Launch<B9_Skill2>(EnemyObjType::B9_Laser, pos, kLaser).OnInstance();
}

void B9_PlayAnimation::InstanceClawTurret() {
    clawMark_.Return();
    Launch<B9_Skill4>(EnemyObjType::B9_Skill4, {clawX_, Resolution::Ins->groundY}, kClaw)
        .OnInstance(clawX_ > HeroX() ? -1 : 1, Wait([this] { PlayIdle(); }));
}

void B9_PlayAnimation::ShootArc(const Object& from, std::string_view look) {
    Launch<B9_Bullet>(EnemyObjType::B9_Bullet, from.Position(), BossAI::kNormalAttack)
        .OnInstance(enemyInfor->ai->TargetPosition(), look);
}

void B9_PlayAnimation::ThrowBomb(const Object& from, float side) {
    Launch<B9_Boom>(EnemyObjType::B9_Boom, from.Position(), kBomb)
        .OnInstance(Normalized(Vec2{side * skill3Direction.x, skill3Direction.y}));
}

void RegisterB9() {
    RegisterBoss<B9_PlayAnimation, B9_AI>("B9", kSize);
    RegisterB9Objects();
}

}  // namespace ember
