/*
 * Gives the measurements of each mode and builds the battlefield's object tree. BuildField knows
 * no mode: it makes the camera, floor, land, walls and gates once, and gives the background's
 * controller references to the pieces that depend on the mode. MeasuresOf keeps no state and can
 * be asked at any time.
 */
#include "battle/field/field.h"

#include "battle/field/back_ground_controller.h"
#include "battle/field/camera_follow.h"
#include "battle/field/land.h"
#include "battle/field/land_view.h"
#include "battle/fighter/contacts.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

// Thick and long enough for nothing thrown or dashing to get through or around them.
const Vec2 kFloorSize{80, 4};
const Vec2 kWallSize{4, 60};

constexpr float kGateX = 15.4f;
// This comes to -99, one above the land, so that a gate is drawn over the scenery.
constexpr int kGateOrder = LandView::kSortingOrder + 1;

void AddFloor(Object& field, float groundY) {
    Object& floor = field.AddChild("floor", {0, groundY});
    floor.tag = Tags::GROUND;
    // The box's centre lies half its height down, so its top face is at groundY and it reaches 4
    // units below.
    floor.Add<Collider>(Collider::Solid, Shape::Box(kFloorSize, {0, -kFloorSize.y / 2}), Layers::kGround);
}

/// It stops heroes only, since enemies may walk in from beyond it. Its inner face is at the object's position.
Object& AddWall(Object& background, std::string name, float side) {
    Object& wall = background.AddChild(std::move(name));
    // With side -1 the box spans x from -4 to 0 around the object, with side 1 from 0 to 4, so
    // placing the object places the inner face. Without friction, a hero pressed against it is not
    // held up.
    wall.Add<Collider>(Collider::Solid, Shape::Box(kWallSize, {side * kWallSize.x / 2, 0}), LayerMask{0},
                       Layers::kPlayer)
        .friction = 0;
    return wall;
}

Object& AddGate(Object& background, std::string name, Vec2 position) {
    Object& gate = background.AddChild(std::move(name), position);
    gate.Add<SpriteRenderer>("lands/gate#gate", kGateOrder);
    return gate;
}

}  // namespace

FieldMeasures MeasuresOf(GameMode mode) {
    switch (mode) {
        case GameMode::BossMode:
            return {.cameraSize = 3.6f, .landScale = 1, .wallX = 11, .playableX = 8.5f, .cameraRange = 2.5f};
        case GameMode::DefenseMode:
            return {.cameraSize = 5.4f,
                    .landScale = 1.5f,
                    .wallX = 19,
                    .playableX = 16.5f,
                    .cameraRange = 6.4f,
                    .gates = true};
        // As in BossMode, gates is left out and so is false. In all three cases playableX is 2.5
        // less than wallX, which ends moves short of the wall.
        default: return {.cameraSize = 3.6f, .landScale = 1, .wallX = 14, .playableX = 11.5f, .cameraRange = 5.5f};
    }
}

void BuildField(Object& field) {
    Object& camera = field.AddChild("camera");
    camera.Add<Camera>();
    camera.Add<CameraFollow>();

    // Floor, land and gates all take this one height, so feet and scenery meet on the same line.
    const float groundY = field.AddChild("resolution").Add<Resolution>().groundY;
    AddFloor(field, groundY);

    Object& background = field.AddChild("background");
    auto& controller = background.Add<BackGroundController>();
    // If nothing has asked for the lands before, this call reads them from their file.
    controller.land = background.AddChild("land", {0, groundY}).Add<LandView>(AllLands().front().name);
    controller.leftWall = AddWall(background, "leftWall", -1);
    controller.rightWall = AddWall(background, "rightWall", 1);
    controller.gate1 = AddGate(background, "gate1", {-kGateX, groundY});
    controller.gate2 = AddGate(background, "gate2", {kGateX, groundY});
    background.Hide();
}

}  // namespace ember
