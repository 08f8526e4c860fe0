#include <gtest/gtest.h>

#include <set>

#include "core/screen/hero_skins.h"
#include "core/tables/tables.h"
#include "engine/anim/rig.h"
#include "engine/render/atlas.h"

namespace ember {
namespace {

// The tables hold art by name, so a wrong one would otherwise show only when a menu first draws that hero.
TEST(HeroArt, EveryHeroHasAFigureAndIconsOfItsOwn) {
    const Tables& tables = ShippedTables();
    std::set<const Picture*> icons;
    for (const HeroEvolveInfor& hero : tables.evolveData.infors) {
        SCOPED_TRACE(hero.skeleton);
        const Rig& rig = Rig::Get(hero.skeleton);
        for (const char* animation : {"idle", "run", "victory"}) EXPECT_NO_THROW(rig.GetAnimation(animation));
        for (const std::string_view skin : kHeroSkins) EXPECT_NO_THROW(rig.GetSkin(skin));
        EXPECT_EQ(rig.portrait.bone, rig.BoneIndex("head"));

        EXPECT_NO_THROW(FindPicture(tables.Hero(hero.type).infor.attackIcon));
        std::vector<std::string> names = tables.Hero(hero.type).infor.skillIcons;
        names.push_back(tables.otherItemData.Of(hero.shardType).icon);
        for (const std::string& name : names) EXPECT_TRUE(icons.insert(&FindPicture(name)).second) << name;
    }
}

}  // namespace
}  // namespace ember
