/*
 * Builds Ekko, his sphere, his W field and his rewind blast, and registers each under its key. The
 * hero's builder also fills in the aiming point and the two hit boxes that his animation component
 * holds references to.
 */
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "heroes/ekko/ekko_play_animation.h"
#include "heroes/ekko/ekko_skills.h"

namespace ember {
namespace {

constexpr float kSphereRadius = 0.42f;
constexpr Vec2 kFieldSize{3.4f, 1.6f};
constexpr float kBlastRadius = 2.3f;
constexpr float kBlastDelay = 0.08f, kBlastShake = 0.1f;

void BuildEkko(Object& object) {
    auto& ekko = BuildHero<Ekko_PlayAnimation>(object, HeroType::Ekoon, EffectType::Ekko_Impact);
    ekko.middleTarget = object.Get<Skeleton>().AddPoint("middleTarget");
    ekko.normalBox = AddHitBox<Ekko_Attack>(object, "normalBox", AttackType::A);
    ekko.skill3Box = AddHitBox<Ekko_Attack>(object, "skill3Box", AttackType::E);
}

void BuildSphere(Object& object) {
    object.Add<Effect>("heroes/ekko/ekko#sphere").sortingOrder = DrawOrder::kSkillObject;
    // The lob of W takes this same sphere and starts it with OnInstanceSkill2, so a change of
    // shape or picture here shows in both skills.
    AddSkillObject<Ekko_Skill1>(object, Shape::Circle(kSphereRadius), AttackType::Q);
}

void BuildField(Object& object) {
    object.Add<Effect>("heroes/ekko/ekko#field_appear").sortingOrder = DrawOrder::kHero - 1;
    // Raised by half its height, 0.8, so that its lower edge lies on the object's origin.
    const Shape field = Shape::Box(kFieldSize, {0, kFieldSize.y / 2});
    // It meets heroes too, for Ekko to step in.
    object.Add<Collider>(Collider::Trigger, field, Layers::kHeroAttack, Layers::kEnemy | Layers::kPlayer);
    object.Add<Ekko_Skill2>();
}

void BuildBlast(Object& object) {
    AddSkillEffect(object, "heroes/ekko/ekko#rewind_blast");
    // The blast is cast on the ground line, and the raised centre makes it reach 2.3 + 0.6 = 2.9
    // units above that line.
    auto& blast = AddSkillObject<Ekko_Skill4>(object, Shape::Circle(kBlastRadius, {0, 0.6f}), AttackType::R);
    blast.hitDelay = kBlastDelay;
    blast.shake = kBlastShake;
}

}  // namespace

void RegisterEkko() {
    Templates::Add(HeroType::Ekoon, BuildEkko);
    Templates::Add(PlayerCompositeType::Ekko_Q, BuildSphere);
    Templates::Add(PlayerCompositeType::Ekko_W, BuildField);
    Templates::Add(PlayerCompositeType::Ekko_Skill4, BuildBlast);
}

}  // namespace ember
