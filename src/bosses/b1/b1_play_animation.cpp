/*
 * Plays the boss's attacks and skills as animations and lets those animations drive the effects.
 * Events inside them swing the attack boxes, call the swords and throw the ball, while the end of
 * a wind-up moves a long skill into its loop. The loop lasts until a callback plays the release:
 * from the first yellow sword, or from the end of the aiming tween. The ball holds on to the boss
 * and later calls MoveToTarget, which dashes to the burst and follows with a normal attack.
 */
#include "bosses/b1/b1_play_animation.h"

#include "bosses/b1/b1_magic_ball.h"
#include "bosses/b1/b1_swords.h"
#include "bosses/boss_kit.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

// Each of the two long skills is a wind-up, a loop and a release.
constexpr std::string_view attack2 = "attack2", targetAnim = "target";
constexpr std::string_view skill2_1 = "skill2_1", skill2_2 = "skill2_2", skill2_3 = "skill2_3";
constexpr std::string_view skill3_1 = "skill3_1", skill3_2 = "skill3_2", skill3_3 = "skill3_3";

constexpr Vec2 kSize{1.5f, 2.8f};
constexpr float kPurposefulWalks = 0.55f;

constexpr int kSwords = 5, kSwordsInBossMode = 8;
constexpr float kSwordSpacing = 3, kTightSwordSpacing = 2.1f, kSwordScatter = 0.4f, kWarningDepth = 0.2f;
constexpr float timeBWSkill1 = 0.05f;

constexpr int kYellowSwordsOutsideCampaign = 3;
constexpr float kYellowSwordInterval = 1, kYellowSwordRunUp = 5, kYellowSwordHeight = 0.8f;
constexpr float kEdgeWarningInset = 0.2f, kEdgeWarningHeight = 0.6f;

constexpr float timeMoveSkill3 = 0.7f;
constexpr float kDashSeconds = 0.3f, kDashOvershoot = 0.15f;

class B1_AI final : public WalkingBossAI {
public:
    using enum B1_PlayAnimation::Skill;

    B1_AI() : WalkingBossAI({kFallingSwords, kYellowSword, kMagicBall}, {kMagicBall}) {
        percentMoveToP = kPurposefulWalks;
    }

private:
    // Which pending move cuts a freeze short depends on the mode: an attack in boss mode, a skill
    // elsewhere.
    bool EndsFreeze() const override { return IsBossMode() ? IsAttackPending() : IsSkillPending(); }
};

}  // namespace

B1_PlayAnimation::B1_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player, so the rig's left is the field's.
    at1_ = AddAttackBox("at1", EffectType::E_HitBig);
    at2_ = AddAttackBox("at2", EffectType::E_HitBig);
    shootPoint_ = skeleAnim->AddPoint("orb");
    AimWith("target");
    AddExplosionPoints({"head", "rightLower", "leftLower"});
    AddCues("bosses/b1/b1", {{"gate", "ground"},
                             {"awaken", "heart", 0.14f},
                             {"gleam_left", "leftTip"},
                             {"gleam_right", "rightTip"},
                             {"cleave_left", "ground", 0.08f},
                             {"cleave_right", "ground", 0.08f},
                             {"summon", "heart"},
                             {"gild", "heart"},
                             {"shatter", "heart", 0.2f}});

    for (const std::string_view summons : {std::string_view(skill), skill2_1, skill3_1}) {
        When(summons, "call", [] { PlaySound(AudioType::b_goiskill); });
    }
    // The falling swords' call has two handlers, the sound from the loop above and this routine.
    When(skill, "call", [this] { action.StartRoutine(CallSwords()); });
    When(skill3_3, "attack", [this] { ThrowBall(); });
    When(attack, "attack", [this] { Swing(*at1_, AudioType::b1_atk2); });
    When(attack2, "attack", [this] { Swing(*at2_, AudioType::b1_atk1); });
}

// The side decides the swing: with the boss at 3 and the hero at 1 it is attack, which uses at1_.
// At equal positions it is attack2, which uses at2_.
void B1_PlayAnimation::PlayNormalAttack() { Play(object.Position().x > HeroX() ? attack : attack2); }

void B1_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kFallingSwords) Play(skill);
    if (i == kYellowSword) Play(skill2_1);
    if (i == kMagicBall) {
        // The aim starts on the ground under the boss; TakeAim then slides only its x.
        targetPosition = {object.Position().x, Resolution::Ins->groundY};
        Play(skill3_1);
        // Runs on a second track beside the main animation, so it has to be cleared separately,
        // both when the skill completes and when it is interrupted.
        PlayOn(subTrack, targetAnim, false, 1);
    }
}

void B1_PlayAnimation::Swing(EnemyAttack& box, AudioType sound) {
    PlaySound(sound);
    // Read at every swing, so a change in the boss's damage counts from the next one.
    box.SetDamage(entity->status.damage);
}

void B1_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == skill2_1) {
        action.StartRoutine(SendYellowSwords());
        Loop(skill2_2);
    } else if (animation == skill3_1) {
        TakeAim();
    } else if (animation == skill3_3) {
        ClearSubTrackAnimation();
    }
}

void B1_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    ClearSubTrackAnimation();
    // A dash that is cut off may never reach its completion callback, which otherwise turns this
    // off.
    skeleAnim->afterImage = false;
}

Routine B1_PlayAnimation::CallSwords() {
    const Resolution& field = *Resolution::Ins;
    // Count and spacing hang on different checks. The campaign gets 5 swords 3 apart, a row 12
    // wide; boss mode gets 8 at 2.1, or 14.7; other modes get 5 at 2.1, or 8.4.
    const int count = IsBossMode() ? kSwordsInBossMode : kSwords;
    // The row starts at the right edge of the view and runs left. The scatter is drawn once, so it
    // shifts the whole row and keeps the gaps even.
    Vec2 spot{field.cam->object.Position().x + field.camSize.x + Rng().Range(-kSwordScatter, kSwordScatter),
              field.groundY - kWarningDepth};
    for (int i = 0; i < count; ++i) {
        EnemyObjPooler::ins->GetObject<B1_Warning>(EnemyObjType::B1_Warning, spot)
            .OnInstance(*enemyInfor, DamageFactor(kFallingSwords));
        spot.x -= IsCampaign() ? kSwordSpacing : kTightSwordSpacing;
        co_await Seconds{timeBWSkill1};
    }
}

Routine B1_PlayAnimation::SendYellowSwords() {
    PlaySound(AudioType::b1_skill21);
    // Drawn once, so all swords of one cast come from the same side.
    const float side = RandomSide();
    const int count = IsCampaign() ? 1 : kYellowSwordsOutsideCampaign;
    for (int i = 0; i < count; ++i) {
        // Only the first sword carries the callback that ends the skill. The later ones, a second
        // apart, get an empty wait, or the release would play again for each.
        SendYellowSword(side, i == 0);
        co_await Seconds{kYellowSwordInterval};
    }
}

void B1_PlayAnimation::SendYellowSword(float side, bool endsSkill) {
    const Resolution& field = *Resolution::Ins;
    // The side is the sign of the direction of flight, so everything starts on the opposite side.
    // With side 1, the camera at 0 and camSize.x at 9, the warning stands at -8.8 and the sword
    // starts at -(18 + 5) = -23.
    const Vec2 edge{field.cam->object.Position().x - side * (field.camSize.x - kEdgeWarningInset),
                    field.groundY + kEdgeWarningHeight};
    EnemyObjPooler::ins->GetObject(EnemyObjType::B1_WarningSkill2, edge).SetScaleX(side);

    const Vec2 start{-side * (2 * field.camSize.x + kYellowSwordRunUp), field.groundY + kYellowSwordHeight};
    Launch<B1_YellowSword>(EnemyObjType::B1_YellowSword, start, kYellowSword)
        .OnInstance(side, endsSkill ? Wait([this] { Play(skill2_3); }) : BossWait{});
}

void B1_PlayAnimation::TakeAim() {
    Loop(skill3_2);
    // The hero's position is read once, as the tween starts, so the aim does not follow a hero who
    // moves during these 0.7 seconds.
    action.TweenField(*this, targetPosition.x, HeroX(), timeMoveSkill3).OnComplete([this] { Play(skill3_3); });
}

void B1_PlayAnimation::ThrowBall() {
    PlaySound(AudioType::b1_skill32);
    const Vec2 from = shootPoint_->Position();
    // Normalized because the ball multiplies the direction by its speed; the distance to the aim
    // must not make it faster.
    Launch<B1_MagicBall>(EnemyObjType::B1_MagicBall, from, kMagicBall)
        .OnInstance(*this, Normalized(targetPosition - from));
}

void B1_PlayAnimation::MoveToTarget(float x) {
    // The ball calls seconds after it was thrown, when the boss may have died or begun another
    // skill; the call is then dropped.
    if (entity->isDeath || entity->status.isUsingSkill) return;
    SetUsingSkill(true);
    skeleAnim->afterImage = true;
    // The overshoot is always to the right. With the ball's scatter of 0.3 either way, the boss
    // stops between 0.15 left and 0.45 right of the burst.
    action.MoveXTo(object, x + kDashOvershoot, kDashSeconds).OnComplete([this] {
        skeleAnim->afterImage = false;
        PlayNormalAttack();
    });
}

// Registers the boss with its AI, and the four skill objects that have a class of their own. The
// yellow sword's edge warning and the ball's ring are fetched as plain objects and are not
// registered here.
void RegisterB1() {
    RegisterBoss<B1_PlayAnimation, B1_AI>("B1", kSize);
    RegisterSkillObject<B1_Warning>(EnemyObjType::B1_Warning);
    RegisterSkillObject<B1_Sword>(EnemyObjType::B1_Sword);
    RegisterSkillObject<B1_YellowSword>(EnemyObjType::B1_YellowSword);
    RegisterSkillObject<B1_MagicBall>(EnemyObjType::B1_MagicBall);
}

}  // namespace ember
