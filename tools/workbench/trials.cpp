/*
 * Runs the trials: key presses start animations, a beam or a flight, while the button and
 * visibility trials write what they observe to the log. Each trial works through the other
 * components of its own object or through shared state such as InputManager, the tables and the
 * main camera.
 */
#include "workbench/trials.h"

#include "battle/hero/input_manager.h"
#include "core/helpers/game_helper.h"
#include "core/tables/tables.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr float kLaserLength = 10;
constexpr float kFlightSeconds = 4;

bool Pressed(Key key) { return World::Current().Use<Input>().WasPressed(key); }

}  // namespace

void BossTargetTest::Start() {
    auto& skeleton = object.Get<Skeleton>();
    // The bone is looked up once, so boneName must be set before Start. targetPosition is read on
    // every call, so changing it later moves the bone.
    skeleton.onPlaceBones = [this, &skeleton, bone = skeleton.FindBone(boneName)] {
        skeleton.PlaceBone(bone, targetPosition);
    };
}

void BossTargetTest::Update() {
    if (!Pressed(Key::A)) return;
    object.Get<Skeleton>().SetAnimation(0, targetAnim, false);
    object.Get<Skeleton>().SetAnimation(1, anim, true);
}

void SkeletonTest::Update() {
    if (Pressed(Key::A)) object.Get<Skeleton>().SetAnimation(0, animName, isLoop);
    if (Pressed(Key::S)) object.Get<Skeleton>().SetAnimation(1, animAnim2, isLoop);
}

void TestLaser::Update() {
    if (!Pressed(Key::A)) return;
    // Without this, the delayed hide of an earlier shot could switch off the new beam too soon.
    CancelTimers();
    auto& line = object.Get<LineRenderer>();
    line.SetEnds(object.Position(), object.Position());
    line.SetEnabled(true);
    // Both ends start at the object and only the far one moves. With the defaults the beam grows
    // for 0.3, stays for 1 and goes out 1.3 after the key press.
    TweenField(line, line.to.x, line.from.x + kLaserLength, timeInit).OnComplete([this, &line] {
        DelayedCall(timeShow, [&line] { line.SetEnabled(false); });
    });
}

void TestMoveBar::Update() {
    const InputManager& control = InputManager::Instance();
    for (const BattleButton button : {BattleButton::Left, BattleButton::Right}) {
        // This repeats on every update while the button is held.
        if (control.IsHeld(button)) Log("Press");
        if (control.WasPressed(button)) Log("Down");
        if (control.WasReleased(button)) Log("up");
    }
}

void TestMoveWithPath::Update() {
    if (Pressed(Key::A)) Fly(1);
    if (Pressed(Key::S)) Fly(-1);
}

void TestMoveWithPath::Fly(float direction) {
    CancelTimers();
    object.SetLocalScale(1);
    const std::vector<Vec2>& path = ShippedTables().pathData.paths.at(index).path;
    // The duration is the same for every path, so a longer path is flown faster.
    MoveAlong(object, GameHelper::ConvertPathToPath(object, path, direction), kFlightSeconds, PathFacing::Forward)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Log("path {} ends at {:.2f}, {:.2f}", index, object.Position().x, object.Position().y); });
}

void testASD::LateUpdate() {
    const bool isSeen = Camera::main->Sees(object.Position());
    // The exchange stores the new state and returns the old one, so only a change is logged. The
    // state starts as false, so an object first found in view logs "MN" at once.
    if (std::exchange(isSeen_, isSeen) != isSeen) Log("{}", isSeen ? "MN" : "ABA");
}

}  // namespace ember
