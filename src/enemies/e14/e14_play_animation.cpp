/*
 * Moves the reaper by tweens and strikes on the events of its clips. A normal attack is a chain:
 * the swoop's end starts the slash, and the slash's end starts the flight onward. The burrower's
 * skill clip leads into one long sequence under the ground, while the other variant throws a
 * scythe and goes back to idling. Since a sequence can be cut at any point, Interrupt also
 * restores what its later steps would have put right.
 */
#include "enemies/e14/e14_play_animation.h"

#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/screen/resolution.h"
#include "enemies/e14/e14_scrythe.h"
#include "enemies/enemy_kit.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr int kBurrower = 0;
constexpr std::string_view kBurrowed = "skill1_2", kEmerging = "skill1_3", kComingApart = "die2";

constexpr Vec2 kSize{0.8f, 1.6f};
constexpr float kBelowMiddle = 0.9f;  // How far its robe hangs.
constexpr float kMinH = 1.6f, kMaxH = 2.8f;

constexpr float kStrikeHeight = 0.9f, kNearestStop = 0.4f, kFarthestStop = 1.2f;
constexpr float kApproachSecondsPerUnit = 0.5f, kBowShare = 1.f / 3;
constexpr float kShortestFlyOn = 2, kLongestFlyOn = 3, kFlyOnSeconds = 1;

/// How deep it plunges, and at what depth it then dashes.
struct Depths {
    // Both are measured down from the ground line. It plunges deeper than it dashes, 0.7 and then
    // 0.5, so it creeps up a little while it lurks.
    float plunge, dash;
};
constexpr Depths kDepths{0.7f, 0.5f}, kMiniBossDepths{1.4f, 1};
constexpr float kPlungeDrift = 0.2f, kPlungeSeconds = 0.4f, kLurkSeconds = 0.5f;
constexpr float kShortestDash = 6, kLongestDash = 8, kDashSeconds = 1;
constexpr float kLeastRiseDrift = 0.2f, kMostRiseDrift = 0.3f, kRiseSeconds = 0.2f;

constexpr float kFallSeconds = 0.3f;

float GroundY() { return Resolution::Ins->groundY; }
float DrawFlyingHeight() { return GroundY() + Rng().Range(kMinH, kMaxH); }
// The field is centred on x 0, so maxSizeX is half its width.
float InsideField(float x) { return std::clamp(x, -Resolution::Ins->maxSizeX, Resolution::Ins->maxSizeX); }

}  // namespace

E14_PlayAnimation::E14_PlayAnimation() {
    mix = "mix_Fire";
    deathSound = "reaper_death";
    normalBox = AddAttackBox("normalBox", EffectType::E_Slash2);
    skillBox = AddAttackBox("skillBox", EffectType::E_SlashSkill);
    shootPoint = skeleAnim->AddPoint("scythe");
    fx = AddBoneEffect("enemies/e14/e14#furrow", "surface").object;
    glow = AddBoneEffect("enemies/e14/e14#lurking", "surface").object;
    WarnFrom("edge");

    const Enemy& enemy = *enemyInfor;
    // The object's origin is the figure's middle, so these anchors are lowered by 0.9 at skeleton
    // scale 1, and by more for a larger figure.
    for (const auto& anchor : {enemy.col_obj, enemy.downPos, enemy.hitPoint, enemy.topPos}) {
        anchor->SetLocalPosition(anchor->LocalPosition() - Vec2(0, kBelowMiddle * skeleAnim->scale));
    }
}

void E14_PlayAnimation::MoveToPlayer() {
    const float victimX = enemyInfor->ai->AttackX();
    enemyInfor->ai->Face(victimX - object.Position().x);
    PlayMove();
    SetUsingSkill(true);

    // Stops short on the side it comes from: with the hero at x 4, facing right and a draw of 1,
    // it halts at 3 and slashes forward.
    const float stopX = victimX - Forward() * Rng().Range(kNearestStop, kFarthestStop);
    const Vec2 from = object.Position(), to{InsideField(stopX), GroundY() + kStrikeHeight};
    const float distance = glm::distance(from, to);
    // The same amount is taken from x and y, so the middle of the path shifts diagonally. Over a
    // distance of 6, a draw of 1 moves it 2 left and 2 down, a draw of -1 the opposite way, and 0
    // leaves it straight.
    Vec2 bow = (from + to) / 2.f - static_cast<float>(Rng().Between(-1, 1)) * distance * kBowShare;
    // A long swoop would otherwise bow into the ground.
    bow.y = std::max(bow.y, std::min(from.y, to.y));
    // The time grows with the straight distance, so a swoop of 6 units takes 3 seconds and a short
    // one is not slower.
    action.MoveAlong(object, {bow, to}, distance * kApproachSecondsPerUnit).OnComplete([this] { Play(attack); });
}

void E14_PlayAnimation::OnAttackEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    Sound("scythe_swing");
    Arm(*normalBox);
}

void E14_PlayAnimation::OnComplete(TrackEntry& entry) {
    // These two clips have their own sequels; the rest is left to the base class.
    if (entry.Name() == attack) return FlyOn();
    if (entry.Name() == kEmerging) return PlayIdle();
    EnemyController::OnComplete(entry);
}

void E14_PlayAnimation::FlyOn() {
    PlayMove();
    // Each flight draws a new height, between 1.6 and 2.8 above the ground, so the next swoop
    // starts from a different place.
    const float x = object.Position().x + Forward() * Rng().Range(kShortestFlyOn, kLongestFlyOn);
    action.MoveTo(object, {x, DrawFlyingHeight()}, kFlyOnSeconds).OnComplete([this] { PlayIdle(); });
}

// The ordinary burrower plays its wind-up at rate 1; its mini boss and the scythe thrower play
// theirs at `speed`.
void E14_PlayAnimation::BeginSkill() { Play(skill, index == kBurrower && !isMB ? 1 : speed); }

void E14_PlayAnimation::OnSkillEvent(std::string_view event) {
    if (event != EventNames::ATK) return;
    Sound("scythe_swing");
    if (index == kBurrower) return Arm(*skillBox, kSkillFactor);
    Spawn<E14_Scrythe>(EnemyObjType::E14_Scrythe, shootPoint->Position()).OnInstance(*shootPoint, Damage(), isMB);
}

void E14_PlayAnimation::OnCompleteSkill() { index == kBurrower ? Burrow() : PlayIdle(); }

void E14_PlayAnimation::Burrow() {
    Loop(kBurrowed, 1);
    // The box that struck on ATK with the skill factor is armed again, this time with the default
    // one, for the way underground.
    Arm(*skillBox);

    const Depths depths = isMB ? kMiniBossDepths : kDepths;
    const float plungeX = object.Position().x + Forward() * kPlungeDrift;
    // From x 0 facing right, the plunge ends at 0.2 and a dash drawn as 7 at 7.2, unless the
    // field's edge comes first. The rise then drifts a little further ahead.
    const float dashX = InsideField(plungeX + Forward() * Rng().Range(kShortestDash, kLongestDash));
    const float riseX = dashX + Forward() * Rng().Range(kLeastRiseDrift, kMostRiseDrift);
    // The steps run one after another and take 0.4 + 0.5 + 1 + 0.2 = 2.1 seconds. Emerge comes
    // before the rise, so the stones break where the dash ended.
    action.StartSequence()
        .Append(action.MoveTo(object, {plungeX, GroundY() - depths.plunge}, kPlungeSeconds))
        .AppendCallback([this] { glow->Show(); })
        .Append(action.MoveYTo(object, GroundY() - depths.dash, kLurkSeconds))
        .AppendCallback([this] { fx->Show(); })
        .Append(action.MoveXTo(object, dashX, kDashSeconds))
        .AppendCallback([this] { Emerge(); })
        .Append(action.MoveTo(object, {riseX, DrawFlyingHeight()}, kRiseSeconds))
        .OnComplete([this] { Play(kEmerging); });
}

void E14_PlayAnimation::Emerge() {
    fx->Hide();
    glow->Hide();
    EffectPooler::ins->GetObject(EffectType::E_StoneBreak, {object.Position().x, GroundY()});
}

void E14_PlayAnimation::Interrupt() {
    EnemyController::Interrupt();
    // A cut sequence may never reach Emerge, which would have hidden these two.
    fx->Hide();
    glow->Hide();
    // Cut short under the ground, it would stay buried there.
    if (object.Position().y < GroundY()) object.SetY(GroundY() + kStrikeHeight);
}

void E14_PlayAnimation::PlayDie() {
    Sound(deathSound);
    BeginDying();
    Play(dieAnim, 1);
    // The second stage of dying waits for the end of the fall, not for the end of the clip.
    MoveYTo(object, GroundY(), kFallSeconds).SetEase(Ease::InQuad).OnComplete([this] { OnCompleteDie(); });
}

void E14_PlayAnimation::OnCompleteDie() {
    // The body stays active until this second clip has played out.
    Play(kComingApart, 1).onComplete = [this](TrackEntry&) { InActive(); };
}

void RegisterE14() {
    RegisterKit<E14_PlayAnimation>({.family = 14, .size = kSize, .flies = true});
    Templates::Add(EnemyObjType::E14_Scrythe, [](Object& object) { object.Add<E14_Scrythe>(); });
}

}  // namespace ember
