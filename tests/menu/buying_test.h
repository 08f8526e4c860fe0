#pragma once

#include "core/services/audio_manager.h"
#include "engine/platform/input.h"
#include "menu/store/store_rules.h"
#include "progress_test.h"

namespace ember {

/// What the tests of the store and of the offers share.
class BuyingTest : public ProgressTest {
protected:
    static std::vector<HeroType> Owned() {
        std::vector<HeroType> heroes = EnumValues<HeroType>();
        std::erase_if(heroes, [](HeroType hero) { return !Save().Hero(hero).isUnlock; });
        return heroes;
    }

    int Shards(HeroType hero) const { return Save().GetCountOtherItem(tables.evolveData.Of(hero).shardType); }
    static int TilesShown() { return static_cast<int>(FindVisible("itemIcon").size()); }

    /// The last three pieces are a weapon, an armor and a ring of one star, which is answered.
    int StarOfNewestSet() const {
        const auto set = std::span(Save().playerItemInfors).last(3);
        const int star = tables.itemData.Of(set[0]).starKind;
        for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(set[kind].index, CatalogueIndex(InvenItemType(kind), star));
        return star;
    }

    /// Two fingers at once, then a third straight after.
    void Hammer(const Widget& button) {
        const Vec2 point = ScreenCenter(button);
        Input& input = World::Current().Use<Input>();
        for (const FingerId finger : {901, 902}) input.PressFinger(finger, point);
        game.Step();
        for (const FingerId finger : {901, 902}) input.ReleaseFinger(finger, point);
        game.Step();
        game.TapAt(point);
        game.Wait(2);
    }
};

}  // namespace ember
