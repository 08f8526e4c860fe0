#pragma once

#include "engine/anim/skeleton.h"
#include "engine/scene/component.h"

namespace ember {

/// W's decoy: a shadow of Vayne that runs this way and that for `timeExist` seconds, drawing the enemies after it,
/// and swallows the enemies' missiles that reach it. Then it fades out.
class Vayne_ShadowClone final : public Component {
public:
    static constexpr float timeExist = 2.4f;
    static constexpr float fadeSeconds = 0.2f;

    std::string move = "run", moveUlt = "move_Ult";
    Ref<Skeleton> skeleAnim;
    float speed = 0;
    float direction = 1;

    /// Starts a run at `runSpeed`, with the mode's stride if `isOnUlt`, the way its object faces.
    void OnInstance(float runSpeed, bool isOnUlt);
    /// -1 or 1, as likely.
    static float GetDirection();

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Run();

    RoutineHandle run_;
};

}  // namespace ember
