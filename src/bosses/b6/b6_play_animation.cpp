#include "bosses/b6/b6_play_animation.h"

#include "bosses/b6/b6_bombs.h"
#include "bosses/b6/b6_shared.h"
#include "bosses/boss_ai.h"
#include "bosses/boss_kit.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view skill1 = "skill1", skill3 = "skill3", skill4 = "skill4";
constexpr std::string_view skill2_1 = "skill2_1", skill2_2 = "skill2_2";
constexpr std::string_view mix_mini_Idle = "mix_mini_Idle";

constexpr Vec2 kSize{1.7f, 2.7f};

constexpr int kMines = 4;
constexpr float kMineEdge = 2;
// One mine of each field lands at the hero's feet, so that the field cannot be stood out in the open.
constexpr float kMineNearHero = 1;

constexpr float kWalkSeconds = 2, kRightStop = 3.5f, kLeftStop = 2.5f;

constexpr float kLockScatter = 1, kBossModeLockWidth = 2;

constexpr int kRockets = 3;
constexpr float kRocketScatter = 1, kRocketSpacing = 2, kRocketHeight = 6;
constexpr float kMarkSeconds = 1, kBetweenRockets = 0.5f, kRocketTurn = -90;

// Its wander and its walk keep this far inside the picture, so that its throws and its roll are seen leaving.
constexpr float kViewMargin = 1.4f, kBackInView = 3;

Rect InnerView() {
    Rect view = Resolution::Ins->cam->VisibleArea();
    view.min.x += kViewMargin;
    view.max.x -= kViewMargin;
    return view;
}

/// Wanders as every stationary boss does, but comes back whenever it has strayed out of the picture.
class B6_AI final : public StationaryBossAI {
public:
    using enum B6_PlayAnimation::Skill;

    B6_AI() : StationaryBossAI({kMines, kRoll, kLock, kRockets}, {kNormalAttack, kRoll}) {}

private:
    void OnFreezeState() override {
        const Rect view = InnerView();
        const float x = object.Position().x, middle = (view.min.x + view.max.x) / 2;
        if (x < view.min.x || x > view.max.x) isReturning_ = true;
        if (isReturning_ && std::abs(x - middle) < (view.max.x - view.min.x) / 2 - kBackInView) isReturning_ = false;
        if (isReturning_) return Walk(x < middle ? 1.f : -1.f);
        StationaryBossAI::OnFreezeState();
    }

    bool isReturning_ = false;
};

}  // namespace

B6_PlayAnimation::B6_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player, so the rig's left is the field's.
    normalShootPoint_ = skeleAnim->AddPoint("right");
    skill2ShootPoint_ = skeleAnim->AddPoint("roll");
    AddExplosionPoints({"head", "belly", "muzzle"});
    AddCues("bosses/b6/b6", {{"fuse", "right"},
                             {"quake", "ground", 0.08f},
                             {"flare", "muzzle", 0.1f},
                             {"boom", "ground", 0.16f},
                             {"burst", "belly", 0.2f}});

    When(attack, "atk", [this] {
        PlaySound(AudioType::b6_atk);
        InstanceNormalBoom();
    });
    When(skill1, "atk", [this] {
        if (count_++ > 0) return;
        PlaySound(AudioType::b6_atk);
        InstanceSkill1();
    });
    When(skill4, "atk", [this] {
        PlaySound(AudioType::b6_skill4);
        action.StartRoutine(InstanceTenLua(Wait([this] { PlayIdle(); })));
    });
    When(skill3, "atk", [this] {
        PlaySound(AudioType::b6_skill3);
        InstanceLockSkill();
    });
    When(skill2_1, "atk", [this] {
        PlaySound(AudioType::b6_skill2);
        InstanceSkill2Boom(-1);
    });
    When(skill2_2, "atk", [this] {
        PlaySound(AudioType::b6_skill2);
        InstanceSkill2Boom(1);
    });
}

void B6_PlayAnimation::PlayIdle() {
    BossPlayAnimation::PlayIdle();
    if (entity->isDeath) return;
    PlayOn(mix_MiniTrack, mix_mini_Idle, true, 1);
}

/// The throw plays over whatever the main track shows.
void B6_PlayAnimation::PlayNormalAttack() {
    if (entity->status.isPlayMoveAnim) Loop(idleAnim);  // It stops to throw.
    SetUsingSkill(true);
    skeleAnim->ClearTrack(mix_MiniTrack);
    PlayOn(mix_MiniTrack, attack, false, speed);
}

void B6_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kMines) PlaySkill1();
    if (i == kRoll) PlaySkill2();
    if (i == kLock) PlaySkill3();
    if (i == kRockets) PlaySkill4();
}

void B6_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == attack) PlayIdle();
}

void B6_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    marker_.Return();
    skeleAnim->ClearTrack(mix_MiniTrack);
}

void B6_PlayAnimation::PlaySkill1() {
    count_ = 0;
    Play(skill1);
}

/// It stays busy through the walk, so that no other skill starts before the roll; death cancels the walk.
void B6_PlayAnimation::PlaySkill2() {
    SetUsingSkill(true);
    const float maxSizeX = Resolution::Ins->maxSizeX;
    const bool walksRight = object.Position().x > 0;
    const Rect view = InnerView();
    const float endX =
        walksRight ? std::min(maxSizeX - kRightStop, view.max.x) : std::max(kLeftStop - maxSizeX, view.min.x);
    // Its legs go the way it moves, even when the picture's edge turns it back.
    directionMove = endX >= object.Position().x ? 1 : -1;
    const std::string roll(walksRight ? skill2_1 : skill2_2);
    PlayMove();
    action.MoveXTo(object, endX, kWalkSeconds).OnComplete([this, roll] { Play(roll, 1); });
}

/// The seal closes within moments of the call, so its spot is chosen and marked as the wind-up begins.
void B6_PlayAnimation::PlaySkill3() {
    lockX_ = HeroX() + Rng().Range(-kLockScatter, kLockScatter);
    marker_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B2_Warning, {lockX_, Resolution::Ins->groundY});
    marker_->SetLocalScale({IsBossMode() ? kBossModeLockWidth : 1, 1});
    Play(skill3);
}

void B6_PlayAnimation::PlaySkill4() { Play(skill4); }

void B6_PlayAnimation::InstanceNormalBoom() {
    Launch<B6_NormalBoom>(EnemyObjType::B6_NormalBoom, normalShootPoint_->Position(), BossAI::kNormalAttack)
        .OnInstance(entity->status.damage, enemyInfor->ai->TargetPosition());
}

void B6_PlayAnimation::InstanceSkill1() {
    const float edge = Resolution::Ins->maxSizeX - kMineEdge;
    InstanceSkill1Pos(std::clamp(HeroX() + Rng().Range(-kMineNearHero, kMineNearHero), -edge, edge));
    for (int i = 1; i < kMines; ++i) InstanceSkill1Pos(Rng().Range(-edge, edge));
}

void B6_PlayAnimation::InstanceSkill1Pos(float x) {
    Launch<B6_Mine>(EnemyObjType::B6_Mine, {x, Resolution::Ins->groundY}, kMines).OnInstance(SkillDamage(kMines), true);
}

void B6_PlayAnimation::InstanceSkill2Boom(float direction) {
    Launch<B6_Skill2Boom>(EnemyObjType::B6_Skill2Boom, skill2ShootPoint_->Position(), kRoll)
        .OnIntance(SkillDamage(kRoll), direction);
}

void B6_PlayAnimation::InstanceLockSkill() {
    marker_.Return();
    auto& zone = Launch<B6_KhoaSkillGround>(EnemyObjType::B6_LockSkill, {lockX_, Resolution::Ins->groundY}, kLock);
    zone.object.SetLocalScale({IsBossMode() ? kBossModeLockWidth : 1, 1});
}

/// The spots are taken from where the hero stands as the call goes out, and do not follow him.
Routine B6_PlayAnimation::InstanceTenLua(BossWait waiting) {
    const Resolution& field = *Resolution::Ins;
    const float x0 = HeroX() + Rng().Range(-kRocketScatter, kRocketScatter);
    const float spots[kRockets] = {x0, x0 + kRocketSpacing, x0 - kRocketSpacing};
    for (const float x : spots) {
        marker_ = EnemyObjPooler::ins->GetObject(EnemyObjType::B2_Warning, {x, field.groundY});
        co_await Seconds{kMarkSeconds};
        marker_.Return();
        auto& rocket = Launch<B6_TenLua>(EnemyObjType::B6_BigTenLua, {x, field.camSize.y + kRocketHeight}, kRockets);
        rocket.object.SetRotation(kRocketTurn);
        rocket.OnInstance(SkillDamage(kRockets));
        co_await Seconds{kBetweenRockets};
    }
    waiting.Done();
}

void RegisterB6() {
    RegisterBoss<B6_PlayAnimation, B6_AI>("B6", kSize);
    RegisterB6Shared();
    RegisterSkillObject<B6_NormalBoom>(EnemyObjType::B6_NormalBoom);
    RegisterSkillObject<B6_Mine>(EnemyObjType::B6_Mine);
    RegisterSkillObject<B6_Skill2Boom>(EnemyObjType::B6_Skill2Boom);
    RegisterSkillObject<B6_TenLua>(EnemyObjType::B6_BigTenLua);
}

}  // namespace ember
