/*
 * Assembles Defense mode under one root: the controller with its waves, two side turrets and a
 * main one, and the UI that announces each wave. The controller receives references to the waves
 * and turrets, while the UI hears of new waves by a signal. The data check at the end is separate
 * and builds nothing.
 */
#include "modes/defense/defense.h"

#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hud/on_play_manager.h"
#include "core/screen/resolution.h"
#include "engine/anim/skeleton.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/defense/defense_mode_ui_controller.h"
#include "modes/defense/defense_waves.h"
#include "modes/defense/turret.h"
#include "modes/defense/turret_ai.h"
#include "modes/defense/turret_bullet.h"
#include "modes/defense/turret_play_animation.h"

namespace ember {
namespace {

constexpr float kSideTurretX = 6;
constexpr Vec2 kSideTurretSize{1.2f, 3.4f}, kMainTurretSize{1.8f, 3.6f};
constexpr Vec2 kShootingRange{11, 10};
constexpr float kHitHeight = 1.2f;

/// What all three have: a figure, a body to hit, and the blast of their fall.
Turret& Assemble(Turret& turret, std::string_view rig, Vec2 size, std::string_view fallEffect) {
    Object& object = turret.object;
    auto& skeleton = object.Add<Skeleton>(rig);
    skeleton.sortingOrder = DrawOrder::kTurret;

    Object& body = object.AddChild("body");
    body.tag = Tags::PLAYER;
    // The box is raised by half its height so that it stands on the turret's origin: a height of
    // 3.4 puts its centre at 1.7.
    body.Add<Collider>(Collider::Trigger, Shape::Box(size, {0, size.y / 2}), Layers::kPlayer);
    turret.hitPoint = object.AddChild("hitPoint", {0, kHitHeight});

    turret.anim = object.Add<TurretPlayAnimation>(skeleton, fallEffect);
    // Turrets start hidden, so something has to show them when the mode begins.
    object.Hide();
    return turret;
}

Turret& AddSideTurret(Object& field, TurretType type) {
    const float side = type == TurretType::Right ? 1.f : -1.f;
    Object& object = field.AddChild("sideTurret", {side * kSideTurretX, 0});
    // One rig serves both sides: the left turret stands at -6 and is mirrored by a negative scale.
    object.SetScaleX(side);
    Turret& turret =
        Assemble(object.Add<Turret>(type), kSideTurretRig, kSideTurretSize, "modes/defense/defense#collapse");
    // Sits on the turret itself, apart from the body on the child object, so the range and the
    // area that can be hit keep their own sizes.
    object.Add<Collider>(Collider::Trigger, Shape::Box(kShootingRange), LayerMask{0}, Layers::kEnemy);
    // Needs `turret.anim`, which `Assemble` sets, so it cannot move above that call.
    object.Add<TurretAI>(turret, turret.anim->skeleAnim.AddPoint("orb"));
    return turret;
}

// Gets neither a shooting range nor a `TurretAI`.
Turret& AddMainTurret(Object& field) {
    return Assemble(field.AddChild("mainTurret").Add<MainTurret>(), kMainTurretRig, kMainTurretSize,
                    "modes/defense/defense#main_collapse");
}

}  // namespace

void BuildDefense(Object& root) {
    RegisterTurretBullet();
    auto& controller = root.Add<DefenseModeController>();
    controller.waves = root.Add<DefenseWaves>();

    // Placed at ground height, so the turrets' own y of 0 means standing on the ground.
    Object& field = root.AddChild("turrets", {0, Resolution::Ins->groundY});
    controller.leftTurret = AddSideTurret(field, TurretType::Left);
    controller.rightTurret = AddSideTurret(field, TurretType::Right);
    controller.mainTurret = AddMainTurret(field);

    auto& ui =
        root.AddChild("results").Add<DefenseModeUIController>(OnPlayManager::Ins->ModePanel(GameMode::DefenseMode));
    controller.waves->onWaveBegun.Add(&ui, &DefenseModeUIController::ShowAnim);
}

// The levels are read just for their checks and dropped, while the tables stay in memory for later
// calls.
void CheckDefenseData() {
    ShippedDefenseTables();
    for (int stage = 0; stage < kDefenseStages; ++stage) LoadDefenseLevel(stage);
}

}  // namespace ember
