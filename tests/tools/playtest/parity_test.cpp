#include "playtest/parity.h"

#include "core/save/save_invariants.h"
#include "core/tables/tables.h"
#include "support/game_test.h"

namespace ember {
namespace {

TEST(ProgressAt, TakesTheLastPointOfTheCareerAtOrBeforeTheLevel) {
    // Levels 4 and 49 lie just before the next point and keep the earlier one. At 50 the hero's
    // level falls from 17 to 14 while the evolve step rises, so both are compared.
    for (const auto& [level, step, heroLevel] :
         {std::tuple{1, 0, 1}, {4, 0, 1}, {5, 0, 8}, {49, 2, 17}, {50, 3, 14}, {51, 3, 14}, {130, 5, 43}}) {
        EXPECT_EQ(ProgressAt(level).evolveStep, step) << level;
        EXPECT_EQ(ProgressAt(level).level, heroLevel) << level;
    }
}

using Parity = GameTest;

TEST_F(Parity, EachHeroWearsGearOfItsOwnAndTheSaveStaysSound) {
    const Progress progress{.evolveStep = 3, .level = 14, .gearStar = 7, .upgrades = 11, .mastery = 4};
    Reach(HeroType::Valkyrie, progress);
    Reach(HeroType::Dgowick, progress);

    for (const HeroType type : {HeroType::Valkyrie, HeroType::Dgowick}) {
        const PlayerHeroInfor& hero = Save().Hero(type);
        EXPECT_TRUE(hero.isUnlock);
        EXPECT_EQ(hero.evolveLevel, 3);
        EXPECT_EQ(hero.thongThaoLevel, 4);
        for (const InvenItemType kind : EnumValues<InvenItemType>()) {
            const PlayerItemInfor* piece = Save().OwnedItem(hero.Slot(kind));
            ASSERT_NE(piece, nullptr) << NameOf(type);
            // Stars count from 1 and the catalogue from 0, so star 7 is looked up as 6.
            EXPECT_EQ(piece->Id, ShippedTables().itemData.items[CatalogueIndex(kind, 6)].id);
            EXPECT_EQ(piece->levelUpCount, 11);
        }
    }
    EXPECT_NE(Save().Hero(HeroType::Valkyrie).p_WeaponIndex, Save().Hero(HeroType::Dgowick).p_WeaponIndex);
    EXPECT_TRUE(BrokenInvariants(Save(), ShippedTables()).empty());
}

}  // namespace
}  // namespace ember
