#include "core/screen/resolution.h"

#include <algorithm>
#include <array>

#include "core/events/event_bus.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr int kAboveTheField = 1000;
/// What a camera's size grows by so that a screen narrower than the design shows as much of the field's width.
float Widening() {
    const Vec2 screen = ScreenSize();
    return std::max(1.f, (static_cast<float>(kDesignWidth) / kDesignHeight) * (screen.y / screen.x));
}

/// Darkness that closes in from the edges of the view and leaves an oval in the middle clear.
class Vignette final : public Drawable {
public:
    void Draw(Painter& painter) const override {
        // In half views; the last ring lies beyond the corners.
        DrawRing(painter, 0.35f, 0, 0.95f);
        DrawRing(painter, 0.95f, 1, 2);
    }

private:
    void DrawRing(Painter& painter, float inner, float innerAlpha, float outer) const {
        constexpr int kSegments = 32;
        const Rect view = Camera::main->VisibleArea();
        std::array<Vertex, 2 * (kSegments + 1)> strip;
        for (int i = 0; i <= kSegments; ++i) {
            const Vec2 spoke = Direction(360.f * i / kSegments) * view.Size() / 2.f;
            strip[2 * i] = {.position = view.Center() + spoke * inner, .color = color.Faded(innerAlpha)};
            strip[2 * i + 1] = {.position = view.Center() + spoke * outer, .color = color};
        }
        painter.DrawStrip(nullptr, strip);
    }
};

}  // namespace

void Resolution::OnCreate() {
    Ins = this;
    cam = Camera::main;
    cam->orthographicSize *= Widening();
    camSize = cam->HalfSize();

    blackGround_ = object.AddChild("blackGround").Add<Vignette>();
    blackGround_->color = Color::Hex(0x0d0b1a);
    blackGround_->sortingOrder = kAboveTheField;
    blackGround_->object.Hide();

    RegisterListener<EventID::OnShowMainMenu>(this, [this] { RestoreVision(); });
}

void Resolution::SetCamSize(float size) {
    RestoreVision();
    cam->orthographicSize = size * Widening();
}

void Resolution::DecreaseVision(float time1, float time2, float sizeC) {
    if (isRevision_) return;
    isRevision_ = true;
    normalSize_ = cam->orthographicSize;

    blackGround_->object.Show();
    blackGround_->color.a = 0;
    TweenField(*blackGround_, blackGround_->color.a, 1, time1);
    TweenField(*cam, cam->orthographicSize, sizeC * Widening(), time1).OnComplete([=, this] {
        DelayedCall(time2, [=, this] {
            blackGround_->object.Hide();
            TweenField(*cam, cam->orthographicSize, normalSize_, time1).OnComplete([this] { RestoreVision(); });
        });
    });
}

void Resolution::RestoreVision() {
    if (!isRevision_) return;
    isRevision_ = false;
    CancelTimers();
    blackGround_->object.Hide();
    cam->orthographicSize = normalSize_;
}

}  // namespace ember
