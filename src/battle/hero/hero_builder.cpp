/*
 * Gives a hero's object the parts that are the same for every kit: tag, rig, physics body, hit
 * point, a hidden aura and the starting speeds in the status. `BuildHero` runs this after adding
 * the player, whose fields are filled here, and before adding the input and the driver.
 */
#include "battle/hero/hero_builder.h"

#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "core/screen/resolution.h"
#include "core/screen/theme.h"
#include "core/tables/tables.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr Vec2 kBodySize{0.5f, 1.4f};
constexpr Vec2 kHitPoint{0, 0.9f};
constexpr float kJumpForce = 14.5f;  // Clears a little over two units.
constexpr float kJumpMoveSpeed = 0.33f;
constexpr float kDashSpeed = 14;

}  // namespace

void AddHeroBody(Object& object, Player& player, HeroType type) {
    object.tag = Tags::PLAYER;

    auto& skeleton = object.Add<Skeleton>(ShippedTables().evolveData.Of(type).skeleton);
    skeleton.sortingOrder = DrawOrder::kHero;
    skeleton.groundY = Resolution::Ins->groundY;

    object.Add<Body>(kHeroGravity);
    // Raised by half its height, 0.7, so that the box reaches from 0 to 1.4 and the object's
    // origin lies at the feet.
    const Shape body = Shape::Box(kBodySize, {0, kBodySize.y / 2});
    object.Add<Collider>(Collider::Solid, body, Layers::kPlayer, Layers::kGround).friction = 0;

    player.hitPoint = object.AddChild("hitPoint", kHitPoint);
    player.empowered = AddAura(object, "effects/spells#Empowered");
    player.numberTint = theme::kRed;
    player.status.jumpForce = kJumpForce;
    player.status.jumpMoveSpeed = kJumpMoveSpeed;
    player.status.moveOnSkill = kDashSpeed;
}

Object& AddAura(Object& hero, std::string_view effect) {
    Object& aura = hero.AddChild("aura");
    aura.Add<Effect>(effect);
    aura.Hide();
    return aura;
}

}  // namespace ember
