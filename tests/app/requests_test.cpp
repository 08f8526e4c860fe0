// A key, sound, picture or effect that is missing is fatal only once it is asked for, which may be deep in a late
// fight. So these tests read the game's sources and ask for everything that is named there.

#include <filesystem>
#include <set>

#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/enemy_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/templates.h"
#include "core/pools/ui_item_type.h"
#include "core/tables/tables.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "engine/render/atlas.h"
#include "engine/render/effect_data.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Names = std::set<std::string>;

/// The lines of all sources, without their comments.
std::vector<std::string> SourceLines() {
    std::vector<std::string> lines;
    for (const auto& file : std::filesystem::recursive_directory_iterator(EMBERWAKE_SOURCES)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::istringstream text(ReadFile(file.path()).value());
        for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find("//")));
    }
    return lines;
}

/// Every name that directly follows `lead`. The names of assets may hold a path; one that the code
/// goes on to complete is left out.
Names NamesAfter(std::string_view lead) {
    static const std::vector<std::string> lines = SourceLines();
    const auto isInName = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/' || c == '#'; };
    Names names;
    for (const std::string& line : lines) {
        for (size_t at = line.find(lead); at != std::string::npos; at = line.find(lead, at + 1)) {
            const auto begin = line.begin() + at + lead.size();
            const auto end = std::find_if_not(begin, line.end(), isInName);
            const std::string_view rest(end, line.end());
            if (!rest.starts_with('{') && !rest.starts_with("\" +")) names.emplace(begin, end);
        }
    }
    return names;
}

/// The enemy's side of a mark or a gift names its key, but only that hero's or boss's kit ever brings it about.
bool ServesAnAbsentKit(std::string_view key) {
    const std::pair<std::string_view, TemplateKey> kits[] = {{"Ekko_", HeroType::Ekoon}, {"Vayne_", HeroType::Valkyrie},
                                                             {"Fiora_", HeroType::Fio},  {"Ire_", HeroType::Ineria},
                                                             {"Zed_", HeroType::Zeld},   {"B10_", "B10"}};
    return std::ranges::any_of(
        kits, [&](const auto& kit) { return key.starts_with(kit.first) && !Templates::Has(kit.second); });
}

template <NamedEnum Key>
void ExpectTemplates(std::string_view lead) {
    const Names requested = NamesAfter(lead);
    EXPECT_FALSE(requested.empty()) << lead;
    for (const std::string& name : requested) {
        if (name == "None" || ServesAnAbsentKit(name)) continue;
        EXPECT_TRUE(Templates::Has(ParseEnum<Key>(name).value())) << lead << name;
    }
}

using Requests = GameTest;

TEST_F(Requests, EveryPoolKeyHasItsTemplate) {
    ExpectTemplates<EffectType>("EffectType::");
    ExpectTemplates<EnemyObjType>("EnemyObjType::");
    ExpectTemplates<PlayerCompositeType>("PlayerCompositeType::");
    ExpectTemplates<UiItemType>("UiItemType::");
    for (const EnemyInfor& row : ShippedTables().enemyData.infors) EXPECT_TRUE(Templates::Has(row.type)) << row.name;
}

// Every `AudioType` is looked up at launch, so only the sounds that go by a name are left.
TEST(RequestsByName, EverySoundHasItsClip) {
    for (const char* lead : {"Audio(\"", "AudioClip(\"", "Sound(\"", "Sound = \""}) {
        for (const std::string& name : NamesAfter(lead)) EXPECT_NO_THROW(FindSound(name)) << name;
    }
}

TEST(RequestsByName, EveryPictureAndEffectExists) {
    const std::vector<std::string> effects = AllEffects();
    for (const std::string& name : NamesAfter("\"")) {
        const bool isAssetName = name.find('/') != name.npos && name.find('#') != name.npos && name.back() != '#';
        if (!isAssetName) continue;
        EXPECT_TRUE(std::ranges::count(effects, name) > 0 || HasPicture(name)) << name;
    }
}

}  // namespace
}  // namespace ember
