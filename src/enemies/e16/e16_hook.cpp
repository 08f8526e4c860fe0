/*
 * Flies the grapnel by tweening a world position of its own and draws the chain from the launcher
 * to it. Throw reports back after 0.3 seconds of flight and 0.3 of turning.
 */
#include "enemies/e16/e16_hook.h"

#include "engine/render/effect.h"
#include "engine/render/line_renderer.h"

namespace ember {
namespace {

constexpr float kReach = 5, kFlightSeconds = 0.3f, kTurnSeconds = 0.3f;
constexpr float kUpright = 90;
constexpr float kChainWidth = 0.13f;
constexpr Color kChainColor = Color::Hex(0x331a33);

}  // namespace

E16_Hook::E16_Hook(const Muzzle& launcher) : launcher_(launcher) {
    line_ = object.Add<LineRenderer>("effects/shapes#chain", kChainWidth, kChainColor);
    object.Add<Effect>("enemies/e16/e16#grapnel");
    object.Hide();
}

void E16_Hook::Throw(Action onFast) {
    const Vec2 aim = launcher_.Aim();
    position_ = launcher_.Fire();
    object.Show();
    // The parent's scale cancels its mirroring: under x scale -1, an aim to the right becomes 180
    // degrees locally, which the mirror turns back to the right.
    object.SetLocalRotation(AngleOf(aim * object.Parent()->LocalScale()));
    TweenField(*this, position_, position_ + aim * kReach, kFlightSeconds).OnComplete([this, onFast] {
        RotateTo(object, kUpright, kTurnSeconds);
        DelayedCall(kTurnSeconds, onFast);
    });
}

void E16_Hook::LateUpdate() {
    // Set again each frame, or the moving parent would drag it along.
    object.SetPosition(position_);
    line_->SetEnds(launcher_.Position(), position_);
}

}  // namespace ember
