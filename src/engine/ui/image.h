#pragma once

#include <string_view>

#include "engine/ui/widget.h"

namespace ember {

struct Picture;

/// How a picture without slices meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };

/// Which part of an image `fillAmount` keeps: from the left, from the bottom, or a pie that starts at twelve o'clock.
enum class FillMode { Horizontal, Vertical, Clockwise, Anticlockwise };

/// Shows a picture tinted by `color`, or nothing while it has none. A sliced picture keeps its borders at any size;
/// one sliced only left and right scales its two caps with the height.
class Image : public Widget {
public:
    ImageFit fit = ImageFit::Contain;
    FillMode fillMode = FillMode::Horizontal;
    float fillAmount = 1;
    float additive = 0;  ///< 1 only adds light.
    /// Not negative for a picture that is opaque inside its edges less this margin, in design pixels: shown whole and
    /// unfaded, it hides what is drawn behind it there.
    float opaqueInside = -1;
    /// For a sliced picture whose middle is clear, an outline: only its borders are drawn.
    bool hollow = false;

    /// A place without a size takes the picture's own.
    explicit Image(const Place& place = Place::Fill(), std::string_view picture = {});
    /// A rectangle of plain colour.
    Image(const Place& place, Color plain);

    /// An empty name clears it.
    void SetPicture(std::string_view name);
    void SetPicture(const Picture& picture) { picture_ = &picture; }
    const Picture* GetPicture() const { return picture_; }
    void SetNativeSize();

    /// On the real clock; replaces the last.
    Tween FillTo(float amount, float seconds);

    std::optional<Rect> CoveredArea() const override;

protected:
    void DrawSelf(Painter& painter) const override;

private:
    const Picture* picture_ = nullptr;
    bool plain_ = false;
    Tween fill_;
};

}  // namespace ember
