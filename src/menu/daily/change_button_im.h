#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

/// Makes the image on its object blink between two pictures.
class ChangeButtonIm final : public Component {
public:
    float timeWaitChange = 0.5f;

    /// The names must outlive it.
    ChangeButtonIm(std::string_view hasSpin, std::string_view noHasSpin) : hasSpin_(hasSpin), noHasSpin_(noHasSpin) {}

    void StartChangeIm();
    /// Leaves the second picture showing.
    void StopChangeIm();
    bool IsBlinking() const { return isSpin_; }

    /// Hiding ended the blinking.
    void OnEnable() override {
        if (isSpin_) StartChangeIm();
    }

private:
    Routine Blink();

    std::string_view hasSpin_, noHasSpin_;
    RoutineHandle ct_;
    bool isSpin_ = false;
};

}  // namespace ember
