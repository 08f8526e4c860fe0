#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// An effect that celebrates something in the menu: hidden until played, and hidden again when it is done.
class Flourish : public Widget {
public:
    Flourish(const Place& place, std::string_view effect, float scale = 1);

    /// From its start, even if it is still playing.
    void Play();

    /// Its page has closed, and must not replay it when it opens again.
    void OnDisable() override { Hide(); }
};

/// An endless effect, such as the rays behind a prize.
Widget& AddAmbience(Host parent, Vec2 offset, std::string_view effect, float scale = 1);

}  // namespace ember
