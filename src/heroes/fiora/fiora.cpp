/*
 * Registers the builders of Fiora, her E slash and her R circle under the keys they are fetched
 * by. The builders add components and fixed numbers, while what differs from cast to cast is left
 * to Fiora_Skill3::SetUp and Fiora_Skill4::OnInstance.
 */
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "heroes/fiora/fiora_attack.h"
#include "heroes/fiora/fiora_play_animation.h"

namespace ember {
namespace {

constexpr float kLungeSpeed = 12;
constexpr Vec2 kSlashSize{0.5f, 1.5f};
constexpr float kSlashSpeed = 11, kSlashSeconds = 0.55f;
constexpr Vec2 kCircleSize{2.4f, 1.6f};

void BuildFiora(Object& object) {
    auto& fio = BuildHero<Fiora_PlayAnimation>(object, HeroType::Fio, EffectType::Fiora_Impact);
    object.Get<Player>().status.moveOnSkill = kLungeSpeed;
    fio.shootPoint = object.Get<Skeleton>().AddPoint("shootPoint");
    // Three separate boxes, each with its own `hits`, so that blows of the combo or W do not count
    // towards Q's refund.
    fio.normalBox = AddHitBox<Fiora_Attack>(object, "normalBox", AttackType::A);
    fio.skill1Box = AddHitBox<Fiora_Attack>(object, "skill1Box", AttackType::A);
    fio.skill2Box = AddHitBox<Fiora_Attack>(object, "skill2Box", AttackType::A);
    fio.fxSkill2 = AddAura(object, "heroes/fiora/fiora#parry");
}

void BuildSlash(Object& object) {
    object.Add<Effect>("heroes/fiora/fiora#crescent").sortingOrder = DrawOrder::kSkillObject;
    auto& slash = AddSkillObject<Fiora_Skill3>(object, Shape::Box(kSlashSize), AttackType::None);
    slash.speed = kSlashSpeed;
    slash.timeExist = kSlashSeconds;
}

void BuildCircle(Object& object) {
    object.Add<Effect>("heroes/fiora/fiora#circle").sortingOrder = DrawOrder::kHero - 1;
    // Raised by half its height, 0.8, so that the box stands on the object's origin. It looks for
    // the player layer, not for enemies, as it only heals.
    object.Add<Collider>(Collider::Trigger, Shape::Box(kCircleSize, {0, kCircleSize.y / 2}), Layers::kHeroAttack,
                         Layers::kPlayer);
    object.Add<Fiora_Skill4>().timeExist = Fiora_Skill4::kSeconds;
}

}  // namespace

void RegisterFiora() {
    Templates::Add(HeroType::Fio, BuildFiora);
    Templates::Add(PlayerCompositeType::Fiora_Slash, BuildSlash);
    Templates::Add(PlayerCompositeType::Fiora_Ult, BuildCircle);
}

}  // namespace ember
