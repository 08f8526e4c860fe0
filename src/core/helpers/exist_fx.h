#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Hides its object `timeExist` seconds of game time after each showing, which returns a pooled one to its pool.
class ExistFx final : public Component {
public:
    explicit ExistFx(float seconds = 1) : timeExist(seconds) {}

    float timeExist;

    void OnEnable() override {
        Invoke(timeExist, [this] { object.Hide(); });
    }
    void OnDisable() override { CancelTimers(); }
};

}  // namespace ember
