#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

class Effect;

/// The icon over a fighter under a buff or a slow; it follows the fighter and hides once it has played.
class B10_Buff final : public Component {
public:
    static constexpr std::string_view kDamageIcon = "bosses/b10/b10#icon_damage";
    static constexpr std::string_view kSlowIcon = "bosses/b10/b10#icon_slow";

    B10_Buff();

    void OnInstance(std::string_view icon);

    /// Shows one over `target`, and keeps it there.
    static void Show(Object& target, Vec2 at, std::string_view icon);

    void LateUpdate() override;

private:
    Ref<Effect> look_;
    Ref<Object> target_;
    Vec2 offset_{0, 0};
};

}  // namespace ember
