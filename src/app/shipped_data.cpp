/*
 * Loads every kind of shipped data once, by calling the same accessors and checks that the rest of
 * the game can use later.
 */
#include "app/shipped_data.h"

#include "battle/field/land.h"
#include "core/pools/pool_needs.h"
#include "core/tables/tables.h"
#include "engine/anim/rig.h"
#include "engine/audio/clip_check.h"
#include "engine/base/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/effect_data.h"
#include "engine/render/font.h"
#include "menu/daily/daily_tables.h"
#include "menu/store/store_tables.h"
#include "modes/campaign/campaign.h"
#include "modes/defense/defense.h"

namespace ember {
namespace {

constexpr std::string_view kRigSuffix = ".rig.json";

}  // namespace

void CheckShippedData() {
    // The initialiser of a local static runs on the first call only, so later calls cost nothing.
    static const bool isChecked = [] {
        ShippedTables();
        ShippedWheel();
        ShippedCalendar();
        ShippedStoreTables();
        PoolNeeds::Shipped();
        AllLands();
        CheckCampaignData();
        CheckDefenseData();
        // Rigs are looked up by path without the suffix: "a/b.rig.json" is fetched as "a/b".
        for (const std::string& file : ListAssets("", kRigSuffix))
            Rig::Get(file.substr(0, file.size() - kRigSuffix.size()));
        for (const std::string& effect : AllEffects()) FindEffect(effect);
        CheckAtlases();
        CheckFonts();
        CheckAudioClips();
        return true;
    }();
    (void)isChecked;
}

}  // namespace ember
