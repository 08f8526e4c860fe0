#pragma once

#include "battle/fighter/game_mode.h"
#include "engine/scene/component.h"

namespace ember {

class Camera;
class GetInput;

/// Moves the battle camera along X after the hero on the field, as far as the mode allows, and pans once over the
/// defense field when asked.
class CameraFollow final : public Component {
public:
    Ref<Object> target;
    bool isHasTarget = false;
    Vec2 boderCam{0, 0};  ///< The camera's X stays within one unit more than this X of the centre.

    // The three legs of the defense pan.
    float timeMove1 = 0.4f;
    float timeMove2 = 0.6f;
    float timeMove3 = 0.3f;

    /// Listens from here, not from creation, so that it hears of a load after the heroes have been made.
    void Start() override;
    void LateUpdate() override;

private:
    void OnLoad(GameMode mode);
    void FollowHero();
    void ViewDefenseField();
    void PanTo(float x, float seconds, Action afterRest);
    void EndPan();

    Ref<GetInput> heldInput_;
    Ref<Camera> camera_;
    float playableX_ = 0;  ///< How far from the centre a hero can go.
};

}  // namespace ember
