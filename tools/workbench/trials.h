#pragma once

#include "engine/anim/skeleton.h"
#include "engine/render/line_renderer.h"

// Small components for trying out one thing at a time from the keyboard. The game uses none of them.

namespace ember {

/// Holds a bone at a point of the world. A plays `targetAnim` once, under `anim` looping.
class BossTargetTest : public Component {
public:
    std::string boneName, targetAnim, anim;
    Vec2 targetPosition{0, 0};

    void Start() override;
    void Update() override;
};

/// A plays `animName` on track 0, and S `animAnim2` on track 1.
class SkeletonTest : public Component {
public:
    std::string animName, animAnim2;
    bool isLoop = false;

    void Update() override;
};

/// A grows a beam, which goes out again a moment later.
class TestLaser : public Component {
public:
    float timeInit = 0.3f, timeShow = 1;

    void Update() override;
};

/// Logs what the move control reports.
class TestMoveBar : public Component {
public:
    void Update() override;
};

/// A flies along one of the rockets' paths, and S along its mirror image.
class TestMoveWithPath : public Component {
public:
    size_t index = 0;

    void Update() override;

private:
    void Fly(float direction);
};

/// Logs when its object leaves the camera's view and when it comes back.
class testASD : public Component {
public:
    void LateUpdate() override;

private:
    bool isSeen_ = false;
};

}  // namespace ember
