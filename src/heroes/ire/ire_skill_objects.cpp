/*
 * Holds what Ire's skills leave on the field, each stepping through its life by switching its
 * trigger on and off with timers. The objects are pooled, so every start resets what an earlier
 * use left behind. The thread and the field's opening add the mark that her dash looks for.
 */
#include "heroes/ire/ire_skill_objects.h"

#include <algorithm>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_marks.h"
#include "battle/fighter/contacts.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kBlade = "heroes/ire/ire#blade", kThread = "heroes/ire/ire#thread";

Enemy* EnemyOf(Collider& other) {
    return other.object.tag == Tags::ENEMY ? other.object.FindInParents<Enemy>() : nullptr;
}

}  // namespace

// E

void Ire_Blade::OnInstanceBlade() {
    // The same object may have been a thread before, so its hero, trigger and narrowed scale are
    // all reset.
    p = {};
    col->SetEnabled(false);
    object.SetLocalScale(1);
    object.Get<Effect>().Play(kBlade);
}

void Ire_Blade::OnInstanceMiddle(Player& hero) {
    p = hero;
    object.Get<Effect>().Play(kThread);
    col->SetEnabled(false);
    // The thread cuts only from 0.04 to 0.2 seconds and is hidden at 0.5.
    Invoke(kCutFrom, [this] { col->SetEnabled(true); });
    Invoke(kCutTo, [this] { col->SetEnabled(false); });
    Invoke(kCutTo + kCutFade, [this] { object.Hide(); });
}

void Ire_Blade::Attack(Enemy& enemy, EffectType effect) {
    SkillObject::Attack(enemy, effect);
    enemy.marks->AddIreImprint();
}

// W

void Ire_Skil2::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    // One handle carries the travel, the rest and the vanishing in turn, so killing it stops
    // whichever stage an earlier use was in.
    tween.Kill();
    enemies.clear();
    col->SetEnabled(true);
    object.Get<Effect>().Restart();
    const float from = object.Position().x, to = from + Facing() * distance;
    tween = TweenValue<float>(from, to, timeMove, [this](float x) { object.SetX(x); })
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                    col->SetEnabled(false);
                    tween = DelayedCall(timeIdle, [this] {
                        object.Get<Effect>().Stop();
                        tween = Invoke(kVanish, [this] { object.Hide(); });
                    });
                });
}

void Ire_Skil2::Attack(Enemy& enemy, EffectType effect) {
    // An enemy that leaves the wave and touches it again is not struck twice.
    if (std::ranges::find(enemies, &enemy) != enemies.end()) return;
    enemies.push_back(&enemy);
    SkillObject::Attack(enemy, effect);
}

// R

void Ire_Ult::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    isFirstAttack = true;
    tween.Kill();
    object.Get<Effect>().Restart();
    col->SetEnabled(true);
    // The opening lasts 0.3 seconds, the weakening 4 and the closing 0.4, so the field is gone
    // after 4.7.
    tween = Invoke(kOpening, [this] {
        isFirstAttack = false;
        // Switched off and on again, so that every enemy inside enters the weakening phase anew.
        col->SetEnabled(false);
        tween = Invoke(0, [this] {
            col->SetEnabled(true);
            tween = DelayedCall(timeActive, [this] {
                col->SetEnabled(false);
                object.Get<Effect>().Stop();
                tween = Invoke(kClosing, [this] { object.Hide(); });
            });
        });
    });
}

void Ire_Ult::OnTriggerEnter(Collider& other) {
    // Opening contacts take the usual path to Attack, which marks; later ones deal no damage and
    // only set the enemy's damage factor to 0.7.
    if (isFirstAttack) return SkillObject::OnTriggerEnter(other);
    if (Enemy* enemy = EnemyOf(other)) enemy->status.damage.Set(kAbateKind, 1 - kAbate);
}

void Ire_Ult::OnTriggerExit(Collider& other) {
    if (Enemy* enemy = EnemyOf(other)) enemy->status.damage.Clear(kAbateKind);
}

void Ire_Ult::Attack(Enemy& enemy, EffectType effect) {
    SkillObject::Attack(enemy, effect);
    enemy.marks->AddIreImprint();
}

}  // namespace ember
