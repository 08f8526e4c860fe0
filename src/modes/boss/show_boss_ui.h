#pragma once

#include <array>

#include "core/screen/widgets.h"

namespace ember {

struct BossInfor;

/// The card of one slot: its boss showing off, its level and health, what beating it pays, and the buttons that fight
/// or replace it.
class ShowBossUI final : public Image {
public:
    ShowBossUI(const Place& place, bool isLeft);

    /// Draws the slot as it is saved, and pops up after that many seconds.
    void Deal(float delay);
    void Withdraw(float delay, float seconds);

private:
    void AddStage();
    void AddRewardRow();
    void SetUp();
    Routine ShowSkill(const BossInfor* boss);
    void RoleComplete(bool isPaid);

    const bool isLeft_;
    Ref<Text> bossNameTxt_, bossLevelTxt_, healthBossTxt_, bossDescriptionTxt_;
    Ref<Image> healthBarImage_;
    std::array<Ref<Text>, 5> rewardTxts_;
    Ref<Skeleton> bossAnim_;
    RoutineHandle preview_;
    Tween motion_;
};

}  // namespace ember
