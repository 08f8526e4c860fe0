/*
 * Plays the clips for a staff blow, a wave, a dragging hand, a thunder ball and a row of ravens,
 * and launches their pooled objects from events in those clips. The ball and the ravens are made
 * ready by one step and let go by a later one, with ball_ and ravens_ holding them in between;
 * Interrupt empties both. The hand calls back through PlayAfterSkill2 when its drag ends, which
 * cuts the current action and starts the wave. Apart from all this, a routine held in t_ raises
 * and lowers the ward on a fixed cycle.
 */
#include "bosses/b5/b5_play_animation.h"

#include "battle/enemy/enemy_attack.h"
#include "bosses/boss_kit.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view mix_Shield = "mix_Shield", skill1 = "skill1", skill2 = "skill2";
constexpr std::string_view skill3_1 = "skill3_1", skill3_2 = "skill3_2", skill3_3 = "skill3_3";
constexpr std::string_view skill4_Left = "skill4_Left", skill4_Right = "skill4_Right";
constexpr std::string_view kShieldName = "shield";

constexpr Vec2 kSize{1.6f, 2.9f};
constexpr float kPurposefulWalks = 0.5f;
// Its own track, so that the ward and the embers of the table's overlay run together.
constexpr int kShieldTrack = 5;
constexpr float kShieldGrowSeconds = 0.2f;

constexpr float kHandHeight = 0.8f, kHandBeyondPicture = 0.6f, kHandSizeInBossMode = 1.3f;
constexpr float kFollowUpLock = 0.2f;
// kBallGrowPace is the playback speed of the middle clip of the thunder cast; the growth of the
// ball itself is timed in its own class.
constexpr float kBallGrowPace = 2, kBallSizeInBossMode = 1.2f;
constexpr int kRavens = 3, kRavensInBossMode = 5;
constexpr float kRavenDrop = 1.5f, kRavenInset = 0.6f;

class B5_AI final : public WalkingBossAI {
public:
    using enum B5_PlayAnimation::Skill;

    B5_AI() : WalkingBossAI({kEnergyWave, kHand, kThunder, kRavens}, {kNormalAttack, kEnergyWave, kThunder, kRavens}) {
        percentMoveToP = kPurposefulWalks;
    }
};

/// 1 when the hero is left of the boss, else -1.
float SideAwayFromHero(float bossX, float heroX) { return bossX - heroX > 0 ? 1.f : -1.f; }

}  // namespace

B5_PlayAnimation::B5_PlayAnimation() {
    entranceSound.reset();
    at1_ = AddAttackBox("at1", EffectType::E_HitBig);
    shootPoint_ = skeleAnim->AddPoint("orb");
    skill1Point_ = skeleAnim->AddPoint("wavePoint");
    skill1BossMode_ = skeleAnim->AddPoint("sideWavePoint");

    shield_ = object.AddChild("shield");
    skeleAnim->Attach(*shield_, "body");
    shield_->Add<Effect>("bosses/b5/b5#ward");
    shield_->Hide();

    AddExplosionPoints({"head", "body", "orb", "hem"});
    AddCues("bosses/b5/b5", {{"rise", "ground", 0.1f},
                             {"caw", "head"},
                             {"gather", "orb"},
                             {"sweep", "ground", 0.08f},
                             {"summon", "orb"},
                             {"rend", "body", 0.2f}});

    When(attack, "attack", [this] {
        PlaySound(AudioType::b1_atk1);
        // The damage is read at the moment of the blow, so a change of the boss's status during
        // the wind-up counts.
        at1_->SetDamage(entity->status.damage);
    });
    When(skill1, "attack", [this] { InstanceSongNangLuong(); });
    When(skill2, "call", [this] { OnCallSkill2(); });
    When(skill3_3, "attack", [this] { ThrowBall(); });
    // The mirrored clips differ only in the side given to CallRavens. In both, "call" sets out the
    // row and "attack" sends it off.
    for (const auto& [animation, side] : {std::pair{skill4_Left, -1.f}, {skill4_Right, 1.f}}) {
        When(animation, "call", [this, side] { CallRavens(side); });
        When(animation, "attack", [this] {
            PlaySound(AudioType::b2_skill11);
            action.StartRoutine(RavenAttack());
        });
    }
}

void B5_PlayAnimation::OnEnable() {
    BossPlayAnimation::OnEnable();
    StartShield();
}

// A new life cancels every timer of the last, the ward's too.
void B5_PlayAnimation::ResetLife() {
    BossPlayAnimation::ResetLife();
    StartShield();
}

// Can be called repeatedly: the old routine is stopped first, or two would toggle the same ward.
// The ward is lowered before the new routine starts, because the routine picks its first wait from
// isHasShield.
void B5_PlayAnimation::StartShield() {
    t_.Stop();
    if (isHasShield) RaiseShield(false);
    t_ = StartRoutine(ShieldController());
}

void B5_PlayAnimation::OnDisable() {
    // The ward's state is left as it stands; the next StartShield lowers it if it was up.
    t_.Stop();
    BossPlayAnimation::OnDisable();
}

// Runs until its handle is stopped. Starting from down, the ward rises at 5 seconds, falls at 8
// and rises again at 13.
Routine B5_PlayAnimation::ShieldController() {
    for (;;) {
        co_await Seconds{isHasShield ? kShieldUp : kShieldDown};
        RaiseShield(!isHasShield);
    }
}

void B5_PlayAnimation::RaiseShield(bool up) {
    isHasShield = up;
    skeleAnim->ClearTrack(kShieldTrack);
    // A shrink still running would hide the ward when it completes, even if the ward had been
    // raised again meanwhile.
    KillTweensOf(*shield_);
    if (up) {
        // Immortality begins at once, before the ward has grown to full size. Set and Clear must
        // use the same name, or it would not be lifted.
        entity->status.isImmortal.Set(kShieldName);
        PlayOn(kShieldTrack, mix_Shield, true, 1);
        shield_->SetLocalScale(0);
        shield_->Show();
        ScaleTo(*shield_, {1, 1}, kShieldGrowSeconds);
    } else {
        // The boss can be hurt again from here on, while the ward is still seen shrinking for 0.2
        // seconds.
        entity->status.isImmortal.Clear(kShieldName);
        ScaleTo(*shield_, {0, 0}, kShieldGrowSeconds).OnComplete([this] { shield_->Hide(); });
    }
}

void B5_PlayAnimation::PlayNormalAttack() {
    ClearMainTrackAnimation();
    // The blow is mirrored when the hero is to the right or at the same x. OnSkillComplete turns
    // the boss back, and so does Interrupt if the blow is cut.
    if (object.Position().x - HeroX() <= 0) object.SetScaleX(-1);
    Play(attack, 1);
}

void B5_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kEnergyWave) PlaySkill1();
    if (i == kHand) {
        ClearMainTrackAnimation();
        Play(skill2);
    }
    if (i == kThunder) {
        ClearMainTrackAnimation();
        Play(skill3_1);
    }
    if (i == kRavens) {
        ClearMainTrackAnimation();
        // The clip is named for the side the ravens take, which is away from the hero: with the
        // hero on the left, the row forms on the right.
        Play(SideAwayFromHero(object.Position().x, HeroX()) > 0 ? skill4_Right : skill4_Left);
    }
}

// The thunder cast is a chain of three clips. The end of the first starts the second and creates
// the ball, the end of the second starts the third, and an event in the third throws it.
void B5_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation == attack) object.SetScaleX(1);
    if (animation == skill3_1) {
        Play(skill3_2, kBallGrowPace);
        OnAttackSkill3();
    }
    if (animation == skill3_2) Play(skill3_3);
}

/// Whatever cuts a cast, a flinch, the death, the victory or the grab's own follow-up, leaves the boss facing as it
/// was drawn and puts away what it had not yet let go.
void B5_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    object.SetScaleX(1);
    ball_ = nullptr;
    ravens_.clear();
}

void B5_PlayAnimation::PlaySkill1() {
    ClearMainTrackAnimation();
    Play(skill1);
}

// One wave falls from its own point; boss mode adds two that leave a second point in opposite
// directions.
void B5_PlayAnimation::InstanceSongNangLuong() {
    PlaySound(AudioType::b5_skill1);
    Launch<B5_SongNangLuong>(EnemyObjType::B5_SongNangLuong, skill1Point_->Position(), kEnergyWave).OnInstance();
    if (!IsBossMode()) return;
    for (const float direction : {1.f, -1.f}) {
        Launch<B5_SongNangLuong>(EnemyObjType::B5_SongNangLuong, skill1BossMode_->Position(), kEnergyWave)
            .OnInstanceNgang(direction);
    }
}

void B5_PlayAnimation::OnCallSkill2() {
    PlaySound(AudioType::b2_skill4);
    const Resolution& field = *Resolution::Ins;
    const float s = SideAwayFromHero(object.Position().x, HeroX());
    const float k = IsBossMode() ? kHandSizeInBossMode : 1;
    // From just beyond the edge of the picture on the hero's side, so that it is seen at any width.
    const Vec2 start{field.cam->object.Position().x - s * (field.camSize.x + kHandBeyondPicture),
                     field.groundY + kHandHeight};
    auto& hand = Launch<B5_Hand>(EnemyObjType::B5_Hand, start, kHand);
    hand.object.SetLocalScale({s * k, k});
    hand.OnInstance(*this, s);
}

// Called by the hand when its drag ends. The lock ignores a second call within 0.2 seconds, which
// would otherwise restart the wave. Interrupt runs before the wave's clip, so whatever the boss
// was casting is dropped first.
void B5_PlayAnimation::PlayAfterSkill2() {
    if (!isCanUse_ || entity->isDeath || IsHeld() || IsPlaying(startAnim) || IsPlaying(winAnim)) return;
    isCanUse_ = false;
    DelayedCall(kFollowUpLock, [this] { isCanUse_ = true; });
    Interrupt();
    PlaySkill1();
}

// The direction is fixed as the ball starts to grow, toward the ground where the hero stands then.
// ThrowBall does not aim again, so a hero who moves on can avoid it.
void B5_PlayAnimation::OnAttackSkill3() {
    const Vec2 from = shootPoint_->Position();
    const Vec2 direc = Normalized(Vec2{HeroX(), Resolution::Ins->groundY} - from);
    ball_ = Ready<B5_ThunderBall>(EnemyObjType::B5_ThunderBall, from, kThunder);
    ball_->OnInstance(direc, IsBossMode() ? kBallSizeInBossMode : 1);
}

void B5_PlayAnimation::ThrowBall() {
    if (!ball_) return;
    PlaySound(AudioType::b3_skill12);
    Launched(ball_->object);
    // The reference is emptied as the ball leaves, so a repeated event or a later Interrupt no
    // longer reaches a ball in flight.
    std::exchange(ball_, nullptr)->OnAttack();
}

void B5_PlayAnimation::CallRavens(float direction) {
    // Ravens of an earlier cast are forgotten first; otherwise RavenAttack would send them off a
    // second time.
    ravens_.clear();
    const int count = IsBossMode() ? kRavensInBossMode : kRavens;
    for (int i = 0; i < count; ++i) InstanceRaven(direction, i);
}

void B5_PlayAnimation::InstanceRaven(float direction, int count) {
    const Resolution& field = *Resolution::Ins;
    const Vec2 shoot = shootPoint_->Position();
    // The row behind the boss stays in the picture, so that no raven dives from where it cannot be seen.
    const float camX = field.cam->object.Position().x, inside = field.camSize.x - kRavenInset;
    // The row starts one unit on the hero's side of the orb and goes on behind the boss in steps
    // of 2. With the orb at 2 and direction 1, the ravens stand at 1, 3 and 5. If the picture ends
    // at 5, the clamp moves the last to 4.4; several beyond the limit would share that place.
    const float x = shoot.x - direction + 2 * direction * static_cast<float>(count);
    const Vec2 at{std::clamp(x, camX - inside, camX + inside), shoot.y - kRavenDrop};
    auto& raven = Ready<B5_Raven>(EnemyObjType::B5_Raven, at, kRavens);
    raven.object.SetLocalScale({-direction, 1});  // Facing the hero, who is on the other side.
    raven.Appear();
    ravens_.emplace_back(raven);
}

Routine B5_PlayAnimation::RavenAttack() {
    // A copy is needed because the routine sleeps between ravens, and a new cast or an
    // interruption may change ravens_ meanwhile.
    const std::vector<Ref<B5_Raven>> ravens = ravens_;
    for (const Ref<B5_Raven>& raven : ravens) {
        // A raven that is gone or inactive is passed over without costing a wait, so the next one
        // dives at once.
        if (!raven || !raven->object.IsActive()) continue;
        Launched(raven->object);
        raven->Attack();
        co_await Seconds{timeBWRavenAT};
    }
}

// Each object class is registered under the same key that the code above and the ball use to ask
// for it; the two must stay paired.
void RegisterB5() {
    RegisterBoss<B5_PlayAnimation, B5_AI>("B5", kSize);
    RegisterSkillObject<B5_SongNangLuong>(EnemyObjType::B5_SongNangLuong);
    RegisterSkillObject<B5_Hand>(EnemyObjType::B5_Hand);
    RegisterSkillObject<B5_ThunderBall>(EnemyObjType::B5_ThunderBall);
    RegisterSkillObject<B5_Thunder>(EnemyObjType::B5_Thunder);
    RegisterSkillObject<B5_Raven>(EnemyObjType::B5_Raven);
}

}  // namespace ember
