#pragma once

#include "menu/spells/spell_item_ui.h"

namespace ember {

class Flourish;

/// The spells screen: describes the chosen spell, unlocks it, and equips it for the fights to come.
class SpellController final : public Component {
public:
    /// One spell of the list.
    struct Card {
        Ref<SpellItemUI> medallion;
        Ref<Image> selection;
        Ref<Text> nameTxt, stateTxt;
    };

    std::vector<Card> items;  ///< In `SpellType` order.
    Ref<SpellItemUI> descriptionSpell;
    Ref<Text> spellNameDesTxt, coolDownTxt, descriptionTxt, equippedTxt;
    Ref<ButtonVfx> useBtn, buyBtn;
    Ref<Flourish> spellFx;

    void ShowDescription(SpellType type);
    void BuySpell();
    void EquipSpell();

    void OnEnable() override { ShowDescription(SpellType::Ignite); }

private:
    void ShowCards();

    SpellType curType_{};
};

}  // namespace ember
