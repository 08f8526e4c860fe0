#pragma once

#include "engine/scene/component.h"

namespace ember {

class Camera;
class Drawable;

/// The measures of the battle field, which every fighter and projectile reads, and the camera's size.
/// It takes the main camera, so make it after that.
class Resolution final : public Component {
public:
    static inline Ref<Resolution> Ins;

    float groundY = -1.8f;
    /// Half the width of the field: moves, dashes and knock-backs end there. Each mode sets its own.
    float maxSizeX = 9;
    /// Half the width and height of the view at launch. It does not follow `SetCamSize`.
    Vec2 camSize{0, 0};
    Ref<Camera> cam;

    /// Sets half the view's height for a new fight, ending a narrowed vision left from the last. Sizes are those of the
    /// 16:9 screen that the fights are laid out on: a narrower one sees the same width of field, and more sky.
    void SetCamSize(float size);

    /// Zooms in to `sizeC` over `time1` while the edges go dark, holds for `time2` real seconds and zooms out.
    /// Ignored while it is already running.
    void DecreaseVision(float time1, float time2, float sizeC);

    void OnCreate() override;

private:
    void RestoreVision();

    Ref<Drawable> blackGround_;
    float normalSize_ = 0;
    bool isRevision_ = false;
};

}  // namespace ember
