#include "modes/boss/boss_selection_manager.h"

#include "modes/boss/show_boss_ui.h"

namespace ember {
namespace {

constexpr Vec2 kCardSize{540, 596};
constexpr float kCardOffset = 281;
constexpr float kSecondCardDelay = 0.2f, kRightCloseSeconds = 0.2f, kLeftCloseSeconds = 0.15f;

}  // namespace

BossSelectionManager::BossSelectionManager() {
    Widget& table = AddWidget(object, "cards", theme::BesideLeftColumn());
    leftBoss_ = AddWidget<ShowBossUI>(table, "leftBoss", Place::Center({-kCardOffset, 0}, kCardSize), true);
    rightBoss_ = AddWidget<ShowBossUI>(table, "rightBoss", Place::Center({kCardOffset, 0}, kCardSize), false);
}

void BossSelectionManager::OnEnable() {
    leftBoss_->Deal(0);
    rightBoss_->Deal(kSecondCardDelay);
}

void BossSelectionManager::Hide(Action backMainPage) {
    if (closing_.IsActive()) return;
    rightBoss_->Withdraw(0, kRightCloseSeconds);
    leftBoss_->Withdraw(kRightCloseSeconds, kLeftCloseSeconds);
    closing_ = DelayedCall(kRightCloseSeconds + kLeftCloseSeconds, std::move(backMainPage));
}

}  // namespace ember
