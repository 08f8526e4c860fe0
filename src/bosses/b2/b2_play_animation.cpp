/*
 * Runs a boss whose casts are chains of animations. PlaySkillAnim resets the per-cast counters and
 * starts the first link; OnSkillComplete then picks the next link, a repeat or the end, while
 * animation events fire the shots and call the crushers. Where a chain must pause, a wait is
 * opened whose callback carries it on. The spot of a landing or a crusher is fixed when its mark
 * appears, not when the blow falls.
 */
#include "bosses/b2/b2_play_animation.h"

#include "battle/enemy/enemy_projectile.h"
#include "bosses/b2/b2_rear.h"
#include "bosses/boss_ai.h"
#include "bosses/boss_kit.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

// The leap, the slam beside the hero and the landing on the mark; the volley; the call for a crusher.
constexpr std::string_view skill1_1 = "skill1_1", skill1_2 = "skill1_2", skill2 = "skill2";
constexpr std::string_view skill3 = "skill3", skill4 = "skill4";

constexpr Vec2 kSize{2.1f, 2.7f};
constexpr float kWoundedBelow = 0.6f;

constexpr float kLeapPace = 0.8f, kSlamPace = 0.5f, kSlamPaceInBossMode = 0.75f, kLandingPaceInBossMode = 1.5f;
constexpr float kNearestSlam = 1.5f, kFarthestSlam = 3, kEdgeClearance = 3;
constexpr float kLandingScatter = 1, kLandingDelay = 1;

constexpr int kVolleyShots = 4, kVolleyShotsInBossMode = 8;
constexpr float kVolleySeconds = 2;
constexpr float kLowestAim = 0.3f, kHighestAim = 0.5f, kGunTurnRate = 9;
constexpr float kShotRadius = 0.17f, kShotSpeed = 8, kVolleyShotSpeed = 9.5f;

// The crushers that follow the first of a cast.
constexpr int kMoreCrushers = 2, kMoreInFirstBossModeCast = 3, kMoreInBossMode = 4;
constexpr float rangeSkill4 = 0.6f, kCrusherMarkSize = 0.5f;

class B2_AI final : public IdleBossAI {
public:
    using enum B2_PlayAnimation::Skill;

    B2_AI() : IdleBossAI({kJumpSlam, kVolley, kCrusher}, {kNormalAttack, kVolley}) {}
};

// One class serves two pool keys, which differ in look, speed and burst through the arguments
// given in RegisterB2.
class B2_Bullet final : public EnemyProjectile {
public:
    B2_Bullet(const char* look, float flightSpeed, EnemyObjType burst) : EnemyProjectile(Shape::Circle(kShotRadius)) {
        object.Add<Effect>(look);
        speed = flightSpeed;
        impact = burst;
        pointsAlongFlight = true;
    }
};

}  // namespace

// The count is of crushers still to follow the first. In boss mode the opening cast brings 1 + 3 =
// 4 and later ones 1 + 4 = 5; otherwise a cast brings 1 + 2 = 3.
B2_PlayAnimation::B2_PlayAnimation() : skill4Count_(IsBossMode() ? kMoreInFirstBossModeCast : kMoreCrushers) {
    minExtraExplosions = maxExtraExplosions = 1;
    at1_ = AddAttackBox("at1", EffectType::B2_Skill1Impact);
    at2_ = AddAttackBox("at2", EffectType::B2_Skill1Impact);
    skeleAnim->Attach(*enemyInfor->col_obj, "base");  // In the air it is out of reach.

    shootPoint_ = skeleAnim->AddPoint("muzzle");
    shootEffect_ = shootPoint_->AddChild("shootEffect");
    shootEffect_->SetScaleX(-1);
    shootEffect_->Add<Effect>("bosses/b2/b2#muzzle").hideWhenDone = true;
    shootEffect_->Hide();
    AimWith("target");

    AddExplosionPoints({"hull", "head", "gun", "rightLower", "leftLower"});
    AddCues("bosses/b2/b2", {{"charge", "muzzle"},
                             {"steam", "hull"},
                             {"blast_off", "floor"},
                             {"bellow", "hull", 0.12f},
                             {"slam", "floor", 0.16f},
                             {"touchdown", "floor", 0.2f},
                             {"meltdown", "hull", 0.22f}});

    When(attack, "attack", [this] {
        PlaySound(AudioType::b2_atk);
        OnInstanceBullet(false);
    });
    When(skill3, "attack", [this] { action.StartRoutine(CallBullet()); });
    When(skill4, "call", [this] { OnInstanceRear(); });
}

void B2_PlayAnimation::Update() {
    const Vec2 hero{HeroX(), Resolution::Ins->groundY + kHighestAim};
    // Closes a share of the gap each frame, 9 / 60 = 0.15 at 60 frames a second; the clamp keeps a
    // frame longer than 1/9 second from overshooting. Shots do not use this lagging point, as
    // OnInstanceBullet takes its own aim.
    targetPosition = Lerp(targetPosition, hero, Clamp01(kGunTurnRate * DeltaTime()));
}

void B2_PlayAnimation::PlaySkillAnim(int i) {
    // Repeats call PlaySkill1 or PlaySkill3 directly and not through here, or the counters would
    // be refilled and the chain could go on without end.
    hasRepeated_ = false;
    bossModeSkill1Count_ = IsBossMode() ? 1 : 0;
    if (i == kJumpSlam) PlaySkill1();
    if (i == kVolley) PlaySkill3();
    if (i == kCrusher) PlaySkill4();
}

void B2_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == skill1_1) return SlamBesideHero();
    if (animation == skill1_2) return AnnounceLanding();
    // Boss mode's extra round is spent first, and the short circuit leaves the wounded repeat for
    // the next landing. A wounded boss thus goes through the jump three times in boss mode and
    // twice outside it, a healthy one twice and once.
    if (animation == skill2 && (bossModeSkill1Count_-- > 0 || TakeRepeat())) return PlaySkill1();
    if (animation == skill3 && TakeRepeat()) return PlaySkill3();
    if (animation == skill4) return OnCrusherCalled();
}

bool B2_PlayAnimation::TakeRepeat() {
    // The flag is set only once the health test has passed, so a boss that drops below the
    // threshold during the cast still gets its one repeat.
    return entity->GetCurPercentHealth() < kWoundedBelow && !std::exchange(hasRepeated_, true);
}

void B2_PlayAnimation::PlaySkill1() {
    PlaySound(AudioType::b2_skill11);
    Play(skill1_1, kLeapPace);
}

void B2_PlayAnimation::SlamBesideHero() {
    PlaySound(AudioType::b2_skill12);
    at1_->SetDamage(SkillDamage(kJumpSlam));
    const float side = RandomSide();
    const float limit = Resolution::Ins->maxSizeX - kEdgeClearance;
    object.SetScaleX(side);
    // The boss lands 1.5 to 3 units to the chosen side, then is kept 3 units inside the field's
    // edge. With a limit of 9, a hero at 8 and an offset of 2, it stands at 9 and not at 10.
    object.SetX(std::clamp(HeroX() + side * Rng().Range(kNearestSlam, kFarthestSlam), -limit, limit));
    Play(skill1_2, IsBossMode() ? kSlamPaceInBossMode : kSlamPace);
}

void B2_PlayAnimation::AnnounceLanding() {
    const Vec2 spot{HeroX() + Rng().Range(-kLandingScatter, kLandingScatter), Resolution::Ins->groundY};
    object.SetX(spot.x);
    EnemyObjPooler::ins->GetObject(EnemyObjType::B2_Warning, spot);
    // Up in the air, out of sight, until it falls on the mark.
    const BossWait landing = Wait([this, spot] {
        PlaySound(AudioType::b2_skill2);
        Play(skill2, IsBossMode() ? kLandingPaceInBossMode : 1);
        EnemyObjPooler::ins->GetObject(EnemyObjType::B2_Skill2Collision, spot);
        at2_->SetDamage(SkillDamage(kLanding));
    });
    // The wait is copied into the timer, so it lives on after this method returns.
    action.DelayedCall(kLandingDelay, [landing] { landing.Done(); });
}

void B2_PlayAnimation::PlaySkill3() {
    PlaySound(AudioType::b2_skill3);
    Play(skill3);
}

Routine B2_PlayAnimation::CallBullet() {
    const int shots = IsBossMode() ? kVolleyShotsInBossMode : kVolleyShots;
    for (int i = 0; i < shots; ++i) {
        OnInstanceBullet(true);
        // The shots share 2 seconds: four come 0.5 seconds apart, eight in boss mode 0.25 apart.
        co_await Seconds{kVolleySeconds / static_cast<float>(shots)};
    }
}

void B2_PlayAnimation::OnInstanceBullet(bool isSkill) {
    // Hidden first, so that Show starts the flash anew even if the last one is still up.
    shootEffect_->Hide();
    shootEffect_->Show();
    PlayOn(subTrack, "recoil", false, 1);

    const Vec2 from = shootPoint_->Position();
    const Vec2 target{HeroX(), Resolution::Ins->groundY + Rng().Range(kLowestAim, kHighestAim)};
    const EnemyObjType key = isSkill ? EnemyObjType::B2_Bullet : EnemyObjType::B2_NormalBullet;
    auto& shot = Launch<B2_Bullet>(key, from, isSkill ? kVolley : BossAI::kNormalAttack);
    shot.Fly(Normalized(target - from) * shot.speed);
}

/// A crusher strikes within moments of its call, so its spot is chosen and marked as the wind-up begins.
void B2_PlayAnimation::PlaySkill4() {
    // Kept in a field because the crusher itself is fetched later, by the call event, and has to
    // meet the mark set here.
    crusherX_ = HeroX() + Rng().Range(-rangeSkill4, rangeSkill4);
    const Vec2 spot{crusherX_, Resolution::Ins->groundY};
    EnemyObjPooler::ins->GetObject(EnemyObjType::B2_Warning, spot).SetLocalScale(kCrusherMarkSize);
    Play(skill4);
}

void B2_PlayAnimation::OnInstanceRear() {
    PlaySound(AudioType::b2_skill4);
    // While crushers remain, this one carries a wait that counts one off and starts the next
    // wind-up. The last carries an empty wait, so nothing follows it.
    EnemyObjPooler::ins->GetObject<B2_Rear>(EnemyObjType::B2_Rear, {crusherX_, object.Position().y})
        .OnInstance(SkillDamage(kCrusher), skill4Count_ > 0 ? Wait([this] {
                        --skill4Count_;
                        PlaySkill4();
                    })
                                                            : BossWait{});
}

/// It idles between the crushers of a cast, waiting on the last to be hauled up.
void B2_PlayAnimation::OnCrusherCalled() {
    PlayIdle();
    // With no wait open the last crusher has been called, so the count is refilled for the next
    // cast.
    if (!IsWaiting()) skill4Count_ = IsBossMode() ? kMoreInBossMode : kMoreCrushers;
}

void RegisterB2() {
    RegisterBoss<B2_PlayAnimation, B2_AI>("B2", kSize);
    RegisterSkillObject<B2_Rear>(EnemyObjType::B2_Rear);
    RegisterSkillObject<B2_Bullet>(EnemyObjType::B2_NormalBullet, "bosses/b2/b2#slag_ball", kShotSpeed,
                                   EnemyObjType::B2_NormalImpact);
    RegisterSkillObject<B2_Bullet>(EnemyObjType::B2_Bullet, "bosses/b2/b2#rivet", kVolleyShotSpeed,
                                   EnemyObjType::B2_BulletImpact);
}

}  // namespace ember
