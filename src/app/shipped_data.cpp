#include "app/shipped_data.h"

#include "battle/field/land.h"
#include "core/pools/pool_needs.h"
#include "core/tables/tables.h"
#include "engine/audio/clip_check.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "menu/daily/daily_tables.h"
#include "menu/store/store_tables.h"
#include "modes/campaign/campaign.h"
#include "modes/defense/defense.h"

namespace ember {

void CheckShippedData() {
    static const bool isChecked = [] {
        ShippedTables();
        ShippedWheel();
        ShippedCalendar();
        ShippedStoreTables();
        PoolNeeds::Shipped();
        AllLands();
        CheckCampaignData();
        CheckDefenseData();
        CheckAtlases();
        CheckFonts();
        CheckAudioClips();
        return true;
    }();
    (void)isChecked;
}

}  // namespace ember
