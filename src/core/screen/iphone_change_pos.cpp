/*
 * Shifts the registered widgets at start and again on `OnChangeIphoneX`, working from the stored
 * `baseX` so that repeated calls do not add up.
 */
#include "core/screen/iphone_change_pos.h"

#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "engine/platform/screen.h"

namespace ember {

void IphoneChangePos::Start() {
    ChangePosition();
    RegisterListener<EventID::OnChangeIphoneX>(this, [this] { ChangePosition(); });
}

void IphoneChangePos::ChangePosition() {
    const float scalerValue = (ScreenSize().x / kDesignWidth) / (ScreenSize().y / kDesignHeight);
    const bool applies = GameManager::ins->isIphoneX && scalerValue > 1;
    // At a `scalerValue` of 1.25 the shift is a tenth of `kDesignWidth`; a shift of 0 puts the
    // widgets back.
    const float shift = applies ? (1 - 1 / scalerValue) * kDesignWidth / 2 : 0;
    for (const auto& [widget, baseX, share] : moved_) {
        widget->SetAnchoredPosition({baseX + shift * share, widget->AnchoredPosition().y});
    }
}

}  // namespace ember
