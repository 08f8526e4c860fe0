/*
 * Puts the campaign's kill counter into the HUD and both result panels on its own object, then
 * leaves the rest to events. Each `OnChangeEnemy` updates the counter, while a win or a loss hides
 * it and presents the matching panel.
 */
#include "modes/campaign/campaign_ui_manager.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/screen/widgets.h"
#include "modes/campaign/campaign_lose_ui.h"
#include "modes/campaign/campaign_win_ui.h"

namespace ember {

static constexpr float kProgressSeconds = 0.25f;

CampaignUIManager::CampaignUIManager(Host hud) {
    Image& counter = AddImage(hud, "killCounter", Place::Top({0, -16}, {190, 56}), theme::kWellFrame);
    counter_ = counter;
    AddImage(counter, "skull", Place::Left({12, 0}, {38, 38}), "ui/icons#skull", theme::kEmber);
    enemieTxt_ = AddText(counter, "enemieTxt", Place::Inset(56, 0, 14, 0), "", theme::kLabel.Size(27));
    progress_ = AddBar(counter, "progress", Place::Bottom({-4, -8}, {166, 13}), theme::kEmber);

    MakeCanvas(object, CanvasLayer::Results);
    winUI_ = AddWidget<CampaignWinUI>(object, "winUI");
    loseUI_ = AddWidget<CampaignLoseUI>(object, "loseUI");
}

void CampaignUIManager::OnCreate() {
    RegisterListener<EventID::OnWinCampaignMode>(this, [this] { winUI_->Present(); });
    RegisterListener<EventID::OnLoseCampaignMode>(this, [this] { loseUI_->Present(); });
    RegisterListener(this, {EventID::OnWinCampaignMode, EventID::OnLoseCampaignMode}, [this] { counter_->Hide(); });
    // Also brings the counter back after an earlier fight's end has hidden it.
    RegisterListener<EventID::OnChangeEnemy>(this, [this](const EnemyCount& count) {
        counter_->Show();
        enemieTxt_->SetText(fmt::format("{} / {}", count.killed, count.total));
        // The divisor is at least 1, so a count of 0 / 0 gives an empty bar instead of a division
        // by zero. The cap below keeps the fill at 1 if kills exceed the total.
        const float share = static_cast<float>(count.killed) / std::max(count.total, 1);
        progress_->FillTo(std::min(share, 1.f), kProgressSeconds);
    });
}

}  // namespace ember
