/*
 * Chains three animations of one emblem: the intro ends by starting the loop, and the loop runs
 * until OK starts the outro, whose end hides the popup.
 */
#include "menu/heroes/expert_upgrade_ui.h"

#include "battle/hero/thong_thao_item.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "engine/anim/skeleton.h"
#include "menu/common/flourish.h"

namespace ember {

void ExpertUpgradeUI::SetUp(int level) {
    object.Show();
    // Hidden again for each celebration, as the last one left the ring showing.
    ring->Hide();
    btnOk->Hide();
    levelTxt->SetText("EXPERT E" + std::to_string(level));
    AudioManager::instance->PlayAudio("unlock");
    skeleAnim->SetRig(DataConfig::Ins->expertData.data.at(level - 1).skeleton);
    // OK appears when the intro is over, so a press cannot cut the landing short.
    skeleAnim->SetAnimation(0, ThongThaoItem::kIntro, false).onComplete = [this](TrackEntry&) {
        ring->Show();
        btnOk->Show();
        skeleAnim->SetAnimation(0, ThongThaoItem::kLoop, true);
    };
}

void ExpertUpgradeUI::Close() {
    // Hidden at once, so that a second press cannot restart the outro.
    btnOk->Hide();
    skeleAnim->SetAnimation(0, ThongThaoItem::kOutro, false).onComplete = [this](TrackEntry&) { object.Hide(); };
}

ExpertUpgradeUI& AddExpertUpgradePopup(Host page) {
    constexpr Vec2 kEmblemAt{0, 10};
    auto& popup = AddWidget<Popup>(page, "upgradeUI", Place::Fill(), Vec2{640, 620});
    popup.Hide();
    auto& upgrade = popup.object.Add<ExpertUpgradeUI>();
    upgrade.ring = AddAmbience(popup.content, kEmblemAt, "effects/common#radiance", 2.2f);
    upgrade.skeleAnim = AddFigure(popup.content, "skeleAnim", Place::Center(kEmblemAt, {0, 0}), 2.1f);
    upgrade.levelTxt = AddBanner(popup.content, "levelTxt", Place::Top({0, 0}, {460, 84}), "");
    upgrade.btnOk = AddButton(popup.content, "btnOk", Place::Bottom({0, 10}, {220, 68}), "OK", ButtonStyle::Gold);
    // Escape goes through Close as well, and so plays the outro.
    upgrade.btnOk->keys = {Key::Escape};
    upgrade.btnOk->onClick.Add(&upgrade, &ExpertUpgradeUI::Close);
    return upgrade;
}

}  // namespace ember
