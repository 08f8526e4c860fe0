#pragma once

#include "core/screen/theme.h"

namespace ember {

/// A combat figure that counts to each new value, green on the way up and red on the way down.
class CountingText : public Text {
public:
    enum class Format { Whole, Percent };

    CountingText(const Place& place, const LabelStyle& style, Format format);

    /// Sets off from the number now showing, in place of any count under way.
    void CountTo(float value);

private:
    void Write(float value);

    Format format_;
    float shown_ = 0, target_ = 0;
    Tween count_;
};

}  // namespace ember
