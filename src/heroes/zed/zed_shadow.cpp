/*
 * Runs what Zed sends out, the shadow, the star and the mark, and his hit-boxes' extra damage
 * against the badly hurt. SetUp readies a shadow, and from then on its animation leads it: events
 * show effects, throw stars or call for R's strike, and completion sends it back to idle or hides
 * it. Stars and shadows come from a pool, so their state has to be set anew at each use. A mark
 * waits out its time, bursts if it still may, and hides.
 */
#include "heroes/zed/zed_shadow.h"

#include "battle/enemy/enemy.h"
#include "battle/fighter/show_effect.h"
#include "core/events/event_names.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "heroes/zed/zed_play_animation.h"

namespace ember {
namespace {

constexpr std::string_view kEffectEvent = "fx:";
constexpr std::string_view kEffects = "heroes/zed/zed#";  // A shadow's effects are his.
constexpr float kDiagonal = -45;
constexpr float kGroundEffectDepth = 0.1f;

}  // namespace

// The shadow

void Zed_ShadowPlayAnimation::OnCreate() {
    skeleAnim = object.Get<Skeleton>();
    skeleAnim->Listen(*this, {[this](TrackEntry& entry) { OnStart(entry); },
                              [this](TrackEntry& entry, const std::string& event) { OnEvent(entry, event); },
                              [this](TrackEntry& entry) { OnComplete(entry); }});
}

void Zed_ShadowPlayAnimation::SetUp(Player& hero, float facing, std::string_view first) {
    p = hero;
    spin->p = hero;
    // A shadow used before still has this raised from its last quit, and would refuse every order.
    isQuit = false;
    object.SetScaleX(std::abs(object.LocalScale().x) * facing);
    PlayOnce(first);
    // An upper bound on its life, for a shadow that stands idle without ever being told to quit.
    Invoke(kLongestLife, [this] { object.Hide(); });
}

void Zed_ShadowPlayAnimation::PlayOnce(std::string_view animation) {
    skeleAnim->ClearTracks();
    skeleAnim->SetAnimation(0, animation, false);
}

void Zed_ShadowPlayAnimation::PlaySkill1() {
    if (!isQuit) PlayOnce(skill1);
}

void Zed_ShadowPlayAnimation::PlaySkill3() {
    if (!isQuit) PlayOnce(skill3);
}

void Zed_ShadowPlayAnimation::PlayQuit() {
    // The flag is raised in OnStart, when the quit begins to play. From then on Q, E and a second
    // quit are refused, so the leaving is not interrupted.
    if (!isQuit) PlayOnce(quit);
}

void Zed_ShadowPlayAnimation::PlayIdle() {
    skeleAnim->ClearTracks();
    // Clearing the tracks leaves the skeleton as the last animation had it; this puts the slots
    // back, so that no part of a throw or spin lingers in the idle.
    skeleAnim->SetSlotsToSetupPose();
    skeleAnim->SetAnimation(0, idleAnim, true);
}

void Zed_ShadowPlayAnimation::OnStart(TrackEntry& entry) {
    if (entry.Name() == quit) isQuit = true;
}

void Zed_ShadowPlayAnimation::OnEvent(TrackEntry& entry, const std::string& event) {
    const std::string_view name = entry.Name();
    if (event.starts_with(kEffectEvent)) {
        // The event names the effect after its prefix: "fx:ring" shows "heroes/zed/zed#ring".
        const std::string effect = std::string(kEffects) + event.substr(kEffectEvent.size());
        ShowEffect(effect, object.Position(), Sign(object.LocalScale().x));
    } else if (event == EventNames::ATTACK && (name == skill1 || name == skill4_3)) {
        Throw(name == skill4_3);
    } else if (event == EventNames::CALL && name == skill4_3 && zedMain) {
        zedMain->PlaySkill4_4();
    }
}

void Zed_ShadowPlayAnimation::OnComplete(TrackEntry& entry) {
    const std::string_view name = entry.Name();
    if (name == skill1 || name == skill3 || name == appear) {
        PlayIdle();
    } else if (name == skill4_3 || name == quit) {
        // R's shadows never stand idle: they vanish as soon as their one animation is done.
        object.Hide();
    }
}

void Zed_ShadowPlayAnimation::Throw(bool isDiagonal) {
    // Once its hero has fallen, a shadow is harmless.
    if (!p || p->isDeath) return;
    Zed_Darts::Throw(*p, shootPoint->Position(), Sign(object.LocalScale().x), isDiagonal);
}

// The star

Zed_Darts& Zed_Darts::Throw(Player& hero, Vec2 position, float facing, bool isDiagonal) {
    // The angle is mirrored with the direction: -45 when facing right, 45 when facing left.
    const float degrees = isDiagonal ? kDiagonal * facing : 0;
    auto& star = PlayerObjPooler::ins->GetObject<Zed_Darts>(PlayerCompositeType::Zed_PhiTieu, position, degrees);
    star.OnInstance(hero);
    // A shadow throws the way it faces, which need not be the hero's.
    star.object.SetScaleX(std::abs(star.object.LocalScale().x) * facing);
    // Speed and collider are both set again, because OnHitGround leaves a landed star with
    // neither.
    star.speed = kSpeed;
    star.col->SetEnabled(true);
    return star;
}

// The star stops and can hurt no one from here on, but stays in view for kStuckSeconds before it
// returns to the pool.
void Zed_Darts::OnHitGround() {
    speed = 0;
    col->SetEnabled(false);
    EffectPooler::ins->GetObject(EffectType::Zed_HitGround,
                                 {object.Position().x, Resolution::Ins->groundY - kGroundEffectDepth});
    ReturnPool(object, kStuckSeconds);
}

// The mark

void Zed_Mark::OnInstance(Enemy& enemy) {
    e = enemy;
    look_->Play("heroes/zed/zed#mark");
    Invoke(kSeconds, [this] { Burst(); });
}

void Zed_Mark::Burst() {
    // The enemy may have gone, died or lost the mark during the wait. Then nothing bursts, and the
    // mark is merely hidden.
    if (e && !e->isDeath && e->marks->isHasZedMark) {
        ShowEffect("heroes/zed/zed#mark_burst", e->hitPoint->Position());
        e->marks->DamageZedmark();
    }
    object.Hide();
}

// The hit-boxes

void Zed_Attack::Attack(Enemy& enemy, EffectType effect) {
    // Only the combo's box gains from this; the spin's box shares the class but has type E. An
    // enemy exactly at kLowHealth counts as badly hurt. The factor goes in before the base class
    // deals the hit.
    if (type == AttackType::A && enemy.GetCurPercentHealth() <= kLowHealth) damage *= kLowHealthFactor;
    PlayerAttack::Attack(enemy, effect);
}

}  // namespace ember
