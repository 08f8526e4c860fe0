/*
 * Adds one pooled tile per item, with a pop and a sound, each `timeWait` after the last. Enabling
 * the row starts this, so `items` must be filled before it is shown.
 */
#include "menu/daily/lucky_spine_content_reward.h"

#include "core/pools/poolers.h"
#include "core/pools/ui_item_type.h"
#include "core/services/audio_manager.h"
#include "menu/common/cell_list.h"
#include "modes/rewards/drop_item_ui.h"

namespace ember {

static constexpr float kTileSize = 100;
static constexpr float kPopSeconds = 0.25f;

void LuckySpineContentReward::OnEnable() {
    Layout::OnEnable();
    StartRoutine(ShowInfor());
}

Routine LuckySpineContentReward::ShowInfor() {
    // The size is read again after each wait, so a list emptied meanwhile ends the loop.
    for (size_t i = 0; i < items.size(); ++i) {
        auto& tile = UIItemPooller::ins->GetObject<DropItemUI>(UiItemType::DropItem, object);
        tile.SetPlace(Place::Sized(kTileSize, kTileSize));
        tile.ShowNow(items[i]);
        PopIn(tile, kPopSeconds);
        AudioManager::instance->PlayAudio("reward");
        co_await Seconds{timeWait};
    }
}

}  // namespace ember
