/*
 * Each use of a skill object starts in `OnInstance`, which stores the hero, mirrors the object to
 * his side and, if `timeExist` is set, arms the return to the pool. A strike then opens its
 * trigger for one short window, while a projectile moves every frame and is spent on its first
 * target unless it pierces.
 */
#include "battle/hero/skill_object.h"

#include "battle/fighter/contacts.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {

Collider& AddHeroTrigger(Object& object, Shape shape) {
    return object.Add<Collider>(Collider::Trigger, shape, Layers::kHeroAttack, Layers::kEnemy | Layers::kGround);
}

void AddSkillEffect(Object& object, std::string_view effect, std::optional<int> sortingOrder) {
    auto& shown = object.Add<Effect>(effect);
    shown.hideWhenDone = true;
    if (sortingOrder) shown.sortingOrder = *sortingOrder;
}

void SkillObject::OnCreate() {
    PlayerAttack::OnCreate();
    col = object.Find<Collider>();
}

void SkillObject::OnInstance(Player& hero) {
    p = hero;
    // The size is taken without its sign because a reused object may still be mirrored: with the
    // hero facing right, a leftover -2 becomes 2.
    object.SetScaleX(std::abs(object.LocalScale().x) * hero.Facing());
    if (timeExist > 0) ReturnPool(object, timeExist);
}

void AreaStrike::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    // The trigger stays off outside the hit: with a `hitDelay` of 0.3 and the default
    // `hitSeconds`, it is on from 0.3 to 0.45 s.
    col->SetEnabled(false);
    Invoke(hitDelay, [this] {
        col->SetEnabled(true);
        if (shake > 0) Camera::main->Shake(shake);
    });
    Invoke(hitDelay + hitSeconds, [this] { col->SetEnabled(false); });
}

void Projectile::Update() { object.Move(object.Right() * (Facing() * speed * DeltaTime())); }

void Projectile::Attack(Enemy& enemy, EffectType effect) {
    SkillObject::Attack(enemy, effect);
    if (!pierces) OnSpent();
}

void Projectile::AttackSummon(IEnemy& summon, EffectType effect) {
    SkillObject::AttackSummon(summon, effect);
    if (!pierces) OnSpent();
}

}  // namespace ember
