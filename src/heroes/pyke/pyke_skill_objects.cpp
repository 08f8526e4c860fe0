/*
 * Deals the hits of Pyke's combo spear, thrown spear, serpent and strike, each running its base
 * attack and then showing his spark. The thrown spear works in stages chained by tweens: Throw, a
 * wait, Retract and PullBack, with `enemies_` gathering whom it hit for the pull at the end. The
 * serpent opens its collider for a short window, and the strike reports a kill to the kit.
 */
#include "heroes/pyke/pyke_skill_objects.h"

#include <algorithm>

#include "battle/enemy/enemy.h"
#include "battle/fighter/show_effect.h"
#include "heroes/pyke/pyke_play_animation.h"

namespace ember {
namespace {

constexpr float kShortestFlightShare = 0.5f, kShortestWaitShare = 0.2f;
constexpr float kTugBack = 0.3f;
constexpr float kRopeWidth = 0.05f;
constexpr float kHandsFromMiddle = 0.35f;

constexpr std::string_view kImpact = "heroes/pyke/pyke#impact";

/// His skill objects stay harmless once he has fallen, before and after he is replaced.
bool HasFallen(const Ref<Player>& hero) { return !hero || hero->isDeath; }

}  // namespace

void ShowPykeImpact(const Enemy& enemy, float facing) { ShowEffect(kImpact, enemy.hitPoint->Position(), facing); }

void Pyke_HitBox::Attack(Enemy& enemy, EffectType effect) {
    PlayerAttack::Attack(enemy, effect);
    ShowPykeImpact(enemy, p->Facing());
}

// The spear

void Pyke_Spear::Throw(float length, float longest) {
    enemies_.clear();
    // `flight_` holds the flight, the wait and the tug in turn, so a new throw stops whichever of
    // them is still running.
    flight_.Kill();
    col->SetEnabled(true);
    origin_ = p->object.Position().x;
    const float share = length / longest;
    const float target = origin_ + Facing() * length;
    // Both times have a floor. At a tenth of the longest throw and the default times, the flight
    // takes 0.3 * 0.5 = 0.15 s and the wait 0.3 * 0.2 = 0.06 s.
    flight_ = MoveXTo(object, target, timeMove * std::max(share, kShortestFlightShare)).OnComplete([this, share] {
        flight_ = DelayedCall(timeSpearExist * std::max(share, kShortestWaitShare), [this] { Retract(); });
    });
}

// The rope runs back to his hands, and is gone with him.
void Pyke_Spear::Update() {
    const float toHands = HasFallen(p) ? 0 : std::abs(p->object.Position().x - rope->object.Position().x);
    // With him two units from the butt the rope is 2 - 0.35 = 1.65 long; nearer than 0.35 it
    // shrinks to nothing instead of turning negative.
    rope->size = Vec2{std::max(toHands - kHandsFromMiddle, 0.f), kRopeWidth};
}

void Pyke_Spear::Retract() {
    // Off before the tug, so that the spear's way back adds nobody to `enemies_`.
    col->SetEnabled(false);
    flight_ =
        MoveXTo(object, object.Position().x - Facing() * kTugBack, kTugSeconds).OnComplete([this] { PullBack(); });
}

void Pyke_Spear::PullBack() {
    if (HasFallen(p)) enemies_.clear();
    for (const Ref<Enemy>& enemy : enemies_) {
        if (!enemy || enemy->isDeath) continue;
        const float x = enemy->object.Position().x;
        // With `devValue` 6, a throw from x = 3 brings an enemy at 9 to 9 + (3 - 9) / 6 = 8.
        enemy->MoveXTo(enemy->object, x + (origin_ - x) / devValue, timePullback);
    }
    enemies_.clear();
    object.Hide();
}

void Pyke_Spear::Attack(Enemy& enemy, EffectType effect) {
    const Ref<Enemy> hit = enemy;
    if (HasFallen(p) || std::ranges::find(enemies_, hit) != enemies_.end()) return;
    SkillObject::Attack(enemy, effect);
    ShowPykeImpact(enemy, Facing());
    // Each is hit once a throw; the fallen are left where they fell.
    enemies_.push_back(hit);
}

// The serpent

void Pyke_Snake::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    col->SetEnabled(false);
    // With the default times the collider is open from 0.3 s to 0.4 s after the cast.
    Invoke(timeToBite, [this] {
        if (!HasFallen(p)) col->SetEnabled(true);
    });
    Invoke(timeToBite + biteSeconds, [this] { col->SetEnabled(false); });
}

void Pyke_Snake::Attack(Enemy& enemy, EffectType effect) {
    SkillObject::Attack(enemy, effect);
    ShowPykeImpact(enemy, Facing());
}

// The strike

void Pyke_Skill4::Attack(Enemy& enemy, EffectType effect) {
    if (HasFallen(p)) return;
    AreaStrike::Attack(enemy, effect);
    ShowPykeImpact(enemy, Facing());
    // Asked after the base attack, since that is what may have killed the enemy.
    if (enemy.isDeath && kit) kit->isKillOnSkill4 = true;
}

void Pyke_Skill4::AttackSummon(IEnemy& summon, EffectType effect) {
    AreaStrike::AttackSummon(summon, effect);
    if (summon.IsDeath() && kit) kit->isKillOnSkill4 = true;
}

}  // namespace ember
