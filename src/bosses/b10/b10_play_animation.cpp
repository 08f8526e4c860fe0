/*
 * Drives a boss's attacks from the events of its animations. Choosing an attack only starts an
 * animation; the events bound in the constructor then fetch pooled objects or start routines that
 * release them over time. Falling stars and the ball are made ready first and launched later. The
 * rain's colour is drawn before its first streak, shared through chooseColor, and turned into an
 * effect on the hero or the enemies when the animation completes.
 */
#include "bosses/b10/b10_play_animation.h"

#include <algorithm>

#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/b10_buff.h"
#include "battle/hero/player.h"
#include "bosses/b10/b10_skills.h"
#include "bosses/boss_kit.h"
#include "bosses/walking_boss_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr std::string_view skill1_Left = "skill1_Left", skill1_Right = "skill1_Right";
constexpr std::string_view skill2_1 = "skill2_1", skill2_2 = "skill2_2", skill3 = "skill3", skill4 = "skill4";
constexpr std::string_view attack_Left = "attack_Left", attack_Right = "attack_Right";

constexpr Vec2 kSize{1.5f, 2.8f};

// Idle overlays besides the dress's: her eyes blink, and the star on her brow breathes.
constexpr std::string_view mix_Eye = "mix_eye", mix_StartBall = "mix_startBall";
constexpr int kBrowTrack = 5;
constexpr float kBallTimeScale = 0.8f;

// The moon flies beyond the picture on the far side.
constexpr float kMoonOvershoot = 3;

constexpr int kStars = 3;
constexpr float distanceQ = 2.2f, timeBWQ = 0.25f, kStarsAboveView = 1.5f;

constexpr float kAimAboveFeet = 0.6f;

constexpr float timeMinW = 0.04f, timeMaxW = 0.01f;
constexpr int kMinStreaks = 10, kMaxStreaks = 14;
// The streaks come down across the view, from above it and beyond its right edge.
constexpr float kRainAboveTop = 1, kRainHeightScatter = 0.5f, kRainInsideEdge = 0.5f, kSteepest = -60,
                kShallowest = -75;
constexpr Color kColors[] = {Color::Hex(0xff3b2a), Color::Hex(0x54e07a), Color::Hex(0x6fb8ff)};
constexpr float kGiftedDamage[] = {0.1f, 0.15f}, kBossHeal[] = {0.07f, 0.1f};
constexpr float kHeal = 0.07f, kHealScale = 1, kMiniBossHealScale = 1.3f, kBossHealScale = 2;
constexpr float kSlowSeconds = 4, kSlowShare = 0.5f;

constexpr int kWaves = 1, kWavesInBossMode = 3, kStarsPerWave = 2;  // On either side of the middle one.
constexpr float distanceR = 3.6f, timeR = 0.6f, kWaveScatter = 1.5f, kBarrageHeight = 7;

int ModeIndex() { return IsBossMode() ? 1 : 0; }

class B10_AI final : public WalkingBossAI {
public:
    using enum B10_PlayAnimation::Skill;

    B10_AI() : WalkingBossAI({kFallingStars, kGrowingBall, kColourRain, kStarBarrage}, {kNormalAttack, kGrowingBall}) {}
};

}  // namespace

B10_PlayAnimation::B10_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player, so the rig's left is the field's.
    mixAnim = "mix_dress";
    // Each moon leaves low, from the side it is thrown to, so that it sweeps the field at a hero's height.
    rightShootPoint_ = skeleAnim->AddPoint("throwLeft");
    leftShootPoint_ = skeleAnim->AddPoint("throwRight");
    skill2ShootPoint_ = skeleAnim->AddPoint("orb");
    AddExplosionPoints({"head", "rightLower", "leftLower"});
    AddCues("bosses/b10/b10", {{"rise", "ground"},
                               {"wake", "heart", 0.14f},
                               {"moon_left", "leftTip"},
                               {"moon_right", "rightTip"},
                               {"toss_left", "ground"},
                               {"toss_right", "ground"},
                               {"summon", "heart"},
                               {"comet", "heart"},
                               {"prism", "heart"},
                               {"swell", "orb"},
                               {"fall", "heart", 0.2f}});

    // The target x is worked out when the event fires, from the field's width at that moment: with
    // maxSizeX at 10 the moon heads for -13.
    When(attack_Left, "attack", [this] { ThrowMoon(*rightShootPoint_, -kMoonOvershoot - Resolution::Ins->maxSizeX); });
    When(attack_Right, "attack", [this] { ThrowMoon(*leftShootPoint_, Resolution::Ins->maxSizeX + kMoonOvershoot); });
    for (const std::string_view stars : {skill1_Left, skill1_Right}) {
        When(stars, "attack", [this] { action.StartRoutine(DropStars()); });
    }
    for (const std::string_view ball : {skill2_1, skill2_2}) {
        When(ball, "call", [this] { MakeBall(); });
        When(ball, "attack", [this] { ThrowBall(); });
    }
    When(skill3, "attack", [this] {
        // Drawn before the routine starts, since each streak takes its tint from it and Foretold
        // reads it again at the end.
        chooseColor = Rng().Between(kMoreDamage, kSlow);
        action.StartRoutine(Rain());
    });
    When(skill4, "attack", [this] { action.StartRoutine(Barrage()); });
}

void B10_PlayAnimation::PlayIdle() {
    BossPlayAnimation::PlayIdle();
    if (entity->isDeath) return;
    // PlayIdle may be called while the overlays are running; the name checks let their loops go on
    // instead of starting over.
    if (skeleAnim->CurrentName(subTrack) != mix_Eye) PlayOn(subTrack, mix_Eye, true, 1);
    if (skeleAnim->CurrentName(kBrowTrack) != mix_StartBall) PlayOn(kBrowTrack, mix_StartBall, true, 1);
}

void B10_PlayAnimation::PlayNormalAttack() { Play(IsHeroOnTheLeft() ? attack_Left : attack_Right); }

void B10_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kFallingStars) Play(IsHeroOnTheLeft() ? skill1_Left : skill1_Right);
    if (i == kGrowingBall) {
        Play(IsHeroOnTheLeft() ? skill2_1 : skill2_2);
        // Set after Play, because it applies to the track entry that Play has just made. At 0.8
        // the animation, and with it the wait for its events, takes 1.25 times as long.
        skeleAnim->Current(mainTrack)->timeScale = kBallTimeScale;
    }
    if (i == kColourRain) Play(skill3);
    if (i == kStarBarrage) Play(skill4);
}

void B10_PlayAnimation::OnSkillComplete(const std::string& animation) {
    if (animation != skill3) return;
    rain_.clear();  // Its gift is given: what is left of it falls alone.
    Foretold();
}

Vec2 B10_PlayAnimation::TargetPosition() const {
    const Ref<Object>& target = enemyInfor->ai->p;
    return target ? target->Position() : Vec2{HeroX(), Resolution::Ins->groundY};
}

void B10_PlayAnimation::ThrowMoon(const Object& from, float targetX) {
    Launch<B10_AnhTrang>(EnemyObjType::B10_AnhTrang, from.Position(), BossAI::kNormalAttack).Throw(targetX);
}

/// All the stars are called, and their marks shown, at once; they fall one after another.
Routine B10_PlayAnimation::DropStars() {
    const Resolution& field = *Resolution::Ins;
    const float p = HeroX(), top = field.cam->object.Position().y + field.camSize.y + kStarsAboveView;
    std::vector<Ref<B10_SaoBang>> stars;
    for (int i = 0; i < kStars; ++i) {
        // One star goes to either side of the hero and one onto him: with p = 3 they get 0.8, 3
        // and 5.2. The clamp keeps them on the field, so a hero at its very edge gets two stars on
        // the same x.
        const float x = std::clamp(p + distanceQ * static_cast<float>(i - 1), -field.maxSizeX, field.maxSizeX);
        B10_SaoBang& star = Ready<B10_SaoBang>(EnemyObjType::B10_SaoBang, {x, top}, kFallingStars);
        star.OnInstance(*enemyInfor);
        stars.emplace_back(star);
    }
    for (const Ref<B10_SaoBang>& star : stars) {
        // The routine sleeps between drops, so a later star may be gone by its turn.
        if (!star) continue;
        Launched(star->object);
        star->Drop();
        co_await Seconds{timeBWQ};
    }
}

void B10_PlayAnimation::MakeBall() {
    b10_Skill2_ = Ready<B10_Skill2>(EnemyObjType::B10_Ball, skill2ShootPoint_->Position(), kGrowingBall);
    b10_Skill2_->OnInstance();
}

void B10_PlayAnimation::ThrowBall() {
    // The ball may not have been made, or may have been hidden since; the event then throws
    // nothing.
    if (!b10_Skill2_ || !b10_Skill2_->object.IsActive()) return;
    const Vec2 from = skill2ShootPoint_->Position();
    Launched(b10_Skill2_->object);
    b10_Skill2_->Throw(Normalized(TargetPosition() + Vec2{0, kAimAboveFeet} - from));
    // Let go of, so that a later attack event cannot throw the same ball again.
    b10_Skill2_ = nullptr;
}

Routine B10_PlayAnimation::Rain() {
    const int count = Rng().Between(kMinStreaks, kMaxStreaks);
    rain_.clear();
    for (int i = 0; i < count; ++i) {
        MakeStreak();
        // The larger bound is the one named timeMinW, so the two are sorted before the draw. Waits
        // run from 0.01 to 0.04 seconds, and even 14 streaks take no more than about 0.56.
        co_await Seconds{Rng().Range(std::min(timeMinW, timeMaxW), std::max(timeMinW, timeMaxW))};
    }
}

// Picks the landing point first and works back up the slant to the start, so a streak ends inside
// the visible part of the field however steeply it falls.
void B10_PlayAnimation::MakeStreak() {
    const Resolution& field = *Resolution::Ins;
    const Vec2 camera = field.cam->object.Position();
    const float left = std::max(camera.x - field.camSize.x, -field.maxSizeX) + kRainInsideEdge;
    const float right = std::min(camera.x + field.camSize.x, field.maxSizeX) - kRainInsideEdge;
    const Vec2 landing{Rng().Range(left, right), field.groundY};
    const float top = camera.y + field.camSize.y + kRainAboveTop;
    const float height = Rng().Range(top - kRainHeightScatter, top + kRainHeightScatter) - landing.y;

    auto& streak = EnemyObjPooler::ins->GetObject<B10_MSB>(EnemyObjType::B10_MSB, landing);
    streak.object.SetLocalRotation(Rng().Range(kShallowest, kSteepest));
    const Vec2 heading = -streak.object.Up();
    // Goes back along the heading until the height is made up. At -60 degrees the heading is about
    // (-0.87, -0.5), so a height of 10 means 20 units back: the streak starts 17.3 to the right of
    // its landing point and 10 above it. OnInstance measures the flight from here, so this has to
    // come first.
    streak.object.SetPosition(landing - heading * (height / -heading.y));
    streak.OnInstance(kColors[chooseColor], Rng().Range(0.2f, 1.f), landing);
    rain_.emplace_back(streak);
}

/// A rain whose gift will not come must not go on foretelling it.
void B10_PlayAnimation::Interrupt() {
    BossPlayAnimation::Interrupt();
    // A rain that ended normally has already left this list, so its last streaks fall on.
    for (Lease<B10_MSB>& streak : rain_) streak.Return();
    rain_.clear();
}

// Slowing acts on the hero alone and returns early; the other two colours go round the living
// enemies. Boss mode raises the gift only for an enemy of kind Boss: its damage gift is 0.15 there
// instead of 0.1, while the rest stay at 0.1.
void B10_PlayAnimation::Foretold() {
    if (chooseColor == kSlow) {
        const Ref<Object>& target = enemyInfor->ai->p;
        Player* hero = target && target->IsActive() ? target->Find<Player>() : nullptr;
        if (!hero || hero->isDeath) return;
        hero->AbateSpeed(kSlowSeconds, kSlowShare);
        hero->AddSlowFx(B10_Buff::kSlowIcon);
        return;
    }
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) {
        if (!enemy || enemy->isDeath) continue;
        const bool isBoss = enemy->kind == EnemyKind::Boss;
        if (chooseColor == kMoreDamage) {
            enemy->AddDamage(B10_Buff::kDamageIcon, isBoss ? kGiftedDamage[ModeIndex()] : kGiftedDamage[0]);
        } else if (isBoss) {
            enemy->AddHealth(kBossHeal[ModeIndex()], kBossHealScale);
        } else {
            enemy->AddHealth(kHeal, enemy->kind == EnemyKind::MiniBoss ? kMiniBossHealScale : kHealScale);
        }
    }
}

/// Each wave is called, and its marks shown, as the one before it falls.
Routine B10_PlayAnimation::Barrage() {
    // Read once, so the waves centre on where the hero stood when the barrage began, apart from
    // their own scatter.
    const float x = HeroX();
    const int waves = IsBossMode() ? kWavesInBossMode : kWaves;
    std::vector<Ref<B10_Ult>> falling = CallWave(x), next;
    for (int wave = 0; wave < waves; ++wave) {
        // With three waves, the first falls at 0 seconds, just after the second is called; the
        // second falls at 0.6 and the third at 1.2. The last pass calls nothing and leaves next
        // empty.
        next = wave + 1 < waves ? CallWave(x) : std::vector<Ref<B10_Ult>>{};
        for (const Ref<B10_Ult>& star : falling) {
            if (!star) continue;
            Launched(star->object);
            star->Drop();
        }
        falling = std::move(next);
        co_await Seconds{timeR};
    }
}

std::vector<Ref<B10_Ult>> B10_PlayAnimation::CallWave(float x) {
    const float r = Rng().Range(-kWaveScatter, kWaveScatter);
    std::vector<Ref<B10_Ult>> stars;
    for (int k = -kStarsPerWave; k <= kStarsPerWave; ++k) {
        // A single shift r moves the whole wave and keeps its gaps at 3.6. With x = 1 and r = 0.5
        // the stars stand at -5.7, -2.1, 1.5, 5.1 and 8.7. Unlike in DropStars, x is not clamped
        // to the field.
        const Vec2 at{x + r + distanceR * static_cast<float>(k), kBarrageHeight};
        B10_Ult& star = Ready<B10_Ult>(EnemyObjType::B10_Ult, at, kStarBarrage);
        star.OnInstance();
        stars.emplace_back(star);
    }
    return stars;
}

void RegisterB10() {
    // The launches above name both a key and a class, and the pair has to match the one registered
    // here.
    RegisterBoss<B10_PlayAnimation, B10_AI>("B10", kSize);
    RegisterSkillObject<B10_AnhTrang>(EnemyObjType::B10_AnhTrang);
    RegisterSkillObject<B10_SaoBang>(EnemyObjType::B10_SaoBang);
    RegisterSkillObject<B10_Skill2>(EnemyObjType::B10_Ball);
    RegisterSkillObject<B10_MSB>(EnemyObjType::B10_MSB);
    RegisterSkillObject<B10_Ult>(EnemyObjType::B10_Ult);
    RegisterSkillObject<B10_Buff>(EnemyObjType::B10_BuffOther);
}

}  // namespace ember
