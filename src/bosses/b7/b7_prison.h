#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Collider;
class Object;
class Player;
class Skeleton;

/// A magic prison on the ground. It forms, holds for `timeExist` seconds and fades; while it holds, a hero inside
/// cannot move. A hero inside several at once is freed when the last lets go.
class B7_NgucPhep final : public Component {
public:
    B7_NgucPhep();

    float timeExist = 5;

    /// Whether some prison holds that hero now.
    static bool Holds(const Object& hero);

    void OnInstance();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    void Hold();
    void Release(Player& hero);

    Ref<Collider> col_;
    Ref<Skeleton> skele_;
    std::vector<Ref<Player>> held_;
    Tween hideTween_;
};

}  // namespace ember
