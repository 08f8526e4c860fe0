#pragma once

#include <array>

#include "battle/hero/input_manager.h"
#include "battle/hud/hud_widgets.h"

namespace ember {

class Player;

/// The battle's controls. They write to `InputManager` and show what `CountDownSkill` holds.
class SkillPanel final : public Widget {
public:
    explicit SkillPanel(const Place& place);

    /// Takes the hero's icons and colour, and shows the spell and mastery buttons if he has them.
    void ShowHero(const Player& hero);

    void LateUpdate() override;

private:
    CoolDownButton& ButtonFor(BattleButton button) const { return *buttons_[static_cast<size_t>(button)]; }
    void Bind(BattleButton button);
    void BindSlide(BattleButton button, BattleButton opposite);

    std::array<Ref<CoolDownButton>, EnumCount<BattleButton>()> buttons_;
};

}  // namespace ember
