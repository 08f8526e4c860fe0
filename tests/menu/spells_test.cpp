/*
 * Follows spells from a refused purchase through buying and swapping to their use in a fight. The
 * test gives the player exactly the price of each spell, works the spell page by taps, and reads
 * the resulting state from the save. It then relaunches into the arena to see that the choice was
 * kept.
 */
#include "battle/hero/count_down_skill.h"
#include "menu/progress_test.h"

namespace ember {
namespace {

class Spells : public ProgressTest {
protected:
    static SpellEquipState StateOf(SpellType spell) { return Save().playerSpell[static_cast<size_t>(spell)].state; }
    // The count starts at 1 and the column's button takes that place, so the spell with value 0 is
    // number 2.
    void Choose(SpellType spell) { game.Tap("spellBtn", static_cast<int>(spell) + 2); }  // After the column's own.
};

TEST_F(Spells, TheFirstBoughtIsEquippedAndAnotherTakesItsPlaceInTheNextFight) {
    Save().SetPlayerCoin(0);
    Save().SetPlayerGem(0);
    Tap({"spellBtn", "buyBtn"});
    EXPECT_TRUE(Shows(tables.spellData.Of(SpellType::Ignite).engDescription));
    EXPECT_EQ(StateOf(SpellType::Ignite), SpellEquipState::Lock);

    for (const SpellType spell : {SpellType::Flash, SpellType::Heal}) {
        const SpellInfor& entry = tables.spellData.Of(spell);
        // Only the exact price is added, so the wallet must be back at zero whichever currency was
        // used.
        entry.prizeType == PrizeType::Coin ? Save().AddCoins(entry.unlockCost) : Save().AddGems(entry.unlockCost);
        Choose(spell);
        game.Tap("buyBtn");
        EXPECT_EQ(Save().playerCoin + Save().playerGem, 0);
        // Flash, bought first, must stay equipped after Heal is bought too; only useBtn swaps
        // them.
        EXPECT_EQ(StateOf(SpellType::Flash), SpellEquipState::Equip);
        EXPECT_FALSE(game.CanTap("buyBtn"));
    }
    game.Tap("useBtn");
    EXPECT_EQ(StateOf(SpellType::Flash), SpellEquipState::Unlock);

    RelaunchAndFight();
    EXPECT_EQ(CountDownSkill::Ins->EquippedSpell(), SpellType::Heal);
    // Health is cut to 1 so that any healing shows.
    Hero().status.curHealth = 1;
    Tap({"Spell"});
    EXPECT_GT(Hero().status.curHealth, 1);
}

}  // namespace
}  // namespace ember
