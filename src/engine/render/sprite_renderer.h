#pragma once

#include <optional>
#include <string_view>

#include "engine/render/drawable.h"

namespace ember {

struct Picture;

/// Shows one picture, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view picture, int order = 0);

    const Picture* sprite = nullptr;  ///< Nothing is drawn without one.
    std::optional<Vec2> size;         ///< In units: stretches the picture about its pivot.
    float additive = 0;
    bool flipX = false;

    void SetSprite(std::string_view picture);

    /// The picture's own size in units, before any stretching or scale.
    Vec2 SpriteSize() const;

    void Draw(Painter& painter) const override;
};

}  // namespace ember
