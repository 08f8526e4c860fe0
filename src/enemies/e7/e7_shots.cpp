/*
 * Defines an arrow that flies straight and a rocket that follows a stored path or flies straight.
 * Constructors set what stays the same for each kind, and the OnInstance methods set the damage
 * and start the flight. Each launch takes its damage from the caster, scaled by a factor.
 */
#include "enemies/e7/e7_shots.h"

#include "battle/enemy/enemy.h"
#include "core/helpers/game_helper.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/tables/data_config.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr Vec2 kArrowSize{0.4f, 0.08f};
constexpr float kArrowSpeed = 7, kArrowSeconds = 1, kMiniBossArrowScale = 1.3f;

constexpr float kRocketRadius = 0.16f, kRocketSpeed = 8, kRocketFactor = 2, kRocketBlastScale = 0.7f;
constexpr size_t kRocketPath = 1;
constexpr float kPathSeconds = 0.9f;

}  // namespace

E7_Arrow::E7_Arrow() : EnemyProjectile(Shape::Box(kArrowSize)) {
    object.Add<Effect>("enemies/e7/e7#arrow");
    speed = kArrowSpeed;
    timeExist = kArrowSeconds;
    pointsAlongFlight = true;
    impact = EnemyObjType::B4_NormalImpact;
}

void E7_Arrow::OnInstance(Enemy& e, Vec2 direction, bool isMB, float heSo) {
    impactScale = isMB ? kMiniBossArrowScale : 1;
    // Scale is set on every launch, so an arrow last used by a mini boss at 1.3 returns to 1 for
    // an ordinary shooter.
    object.SetLocalScale(impactScale);
    // With `heSo` at 4, the factor is 0.25.
    SetCaster(e, 1 / heSo);
    Fly(direction * speed);
}

E7_TenLua::E7_TenLua() : EnemyProjectile(Shape::Circle(kRocketRadius)) {
    object.Add<Effect>("enemies/e7/e7#rocket");
    // This speed matters to the straight launch; the path flight is timed by kPathSeconds instead.
    speed = kRocketSpeed;
    pointsAlongFlight = true;
    impact = EnemyObjType::E7_TenLuaEXP;
    impactScale = kRocketBlastScale;
}

void E7_TenLua::OnInstance(Enemy& e) {
    SetCaster(e, kRocketFactor);
    object.SetLocalScale(1);  // A path turns it the whole way round, so it must not be mirrored as well.
    const std::vector<Vec2>& path = DataConfig::Ins->pathData.paths[kRocketPath].path;
    // The stored path is fitted to the rocket's position and the shooter's facing, so the rocket
    // must already be at the muzzle. Linear easing keeps the pace from swelling or fading along
    // the way.
    FlyPath(GameHelper::ConvertPathToPath(object, path, e.Forward()), kPathSeconds).SetEase(Ease::Linear);
}

void E7_TenLua::OnInstanceStraight(Enemy& e, Vec2 direction) {
    SetCaster(e, kRocketFactor);
    Fly(direction * speed);
}

void RegisterE7Shots() {
    Templates::Add(EnemyObjType::E7_Arrow, [](Object& object) { object.Add<E7_Arrow>(); });
    Templates::Add(EnemyObjType::E7_TenLua, [](Object& object) { object.Add<E7_TenLua>(); });
}

}  // namespace ember
