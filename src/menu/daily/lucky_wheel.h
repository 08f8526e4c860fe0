#pragma once

#include "engine/ui/image.h"

namespace ember {

class Flourish;
class LampRing;

/// The wheel as it is seen: eight sectors in a rim of lamps, under a pointer that the pegs flick aside.
class LuckyWheel final : public Widget {
public:
    static constexpr float kDiameter = 560;

    Ref<Widget> mainFrame;  ///< What turns.

    explicit LuckyWheel(const Place& place);

    /// At 0 the first sector is under the pointer, at 45 the second.
    void SetAngle(float degrees);
    /// Hurries the lamps and throws sparks, until `EndTurn`.
    void BeginTurn();
    void EndTurn();
    /// Lights up the sector under the pointer.
    void Celebrate();

private:
    Ref<Image> selected_, pointer_;
    Ref<Widget> fx_;
    Ref<Flourish> winFx_;
    Ref<LampRing> lamps_;
};

}  // namespace ember
