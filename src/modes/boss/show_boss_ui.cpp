/*
 * Builds the widgets of a boss card once, in the constructor, and refills them from the saved slot
 * whenever the card is dealt or its boss is replaced. Deal calls SetUp before it plays the pop-up;
 * a paid video saves a rerolled slot and goes through the same SetUp. Each SetUp also restarts the
 * routine that shows off the boss's skill. Deal and Withdraw share one tween handle, so the newer
 * movement replaces the older.
 */
#include "modes/boss/show_boss_ui.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/screen/key_cap.h"
#include "core/services/manager_ads.h"
#include "core/tables/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/render/effect.h"
#include "modes/boss/boss_ladder.h"
#include "modes/boss/boss_mode_controller.h"

namespace ember {
namespace {

constexpr float kStageHeight = 340, kFloorHeight = 40, kTitleHeight = 54, kFigureScale = 0.6f;
constexpr float kHealthHeight = 34, kHealthIconSize = 32;
constexpr float kOvershoot = 1.15f, kGrowSeconds = 0.2f, kSettleSeconds = 0.1f;
constexpr float kFirstSkillDelay = 1;
constexpr int kShortestRest = 5, kLongestRest = 11;
constexpr int kPoseTrack = 0, kMixTrack = 1;

struct RewardColumn {
    std::string_view icon;
    int BossModeInfor::*amount;
};

// AddRewardRow builds tile i from entry i, and SetUp fills it through the same entry's member
// pointer. Both loops run to the size of rewardTxts_, so that array and this table must keep the
// same length.
constexpr RewardColumn kRewardColumns[] = {{"items/loot#coins2", &BossModeInfor::coinDrop},
                                           {"items/loot#gems2", &BossModeInfor::gemDrop},
                                           {"items/loot#exp_card", &BossModeInfor::expDrop},
                                           {"items/loot#random_shard", &BossModeInfor::shardDrop},
                                           {"items/loot#chest_closed", &BossModeInfor::itemDrop}};

}  // namespace

ShowBossUI::ShowBossUI(const Place& place, bool isLeft) : Image(place, theme::kWindowFrame), isLeft_(isLeft) {
    blocksTouches = true;
    AddStage();
    bossDescriptionTxt_ = AddText(object, "bossDescriptionTxt", Place::TopBand(52, kStageHeight + 14, 22), "",
                                  theme::kBody.Size(20).Tint(theme::kMuted));
    AddRewardRow();

    // Says what the video brings: the same rung against another boss.
    AddButton(object, "roleBtn", Place::BottomLeft({20, 18}, {206, 68}), "NEW BOSS", ButtonStyle::Green,
              "ui/icons#video")
        .onClick.Add(this,
                     [this] { ManagerAds::Ins->ShowRewardedVideo([this](bool isPaid) { RoleComplete(isPaid); }); });
    ButtonVfx& fight = AddButton(object, "fightBtn", Place::BottomRight({-20, 18}, {280, 68}), "FIGHT",
                                 ButtonStyle::Gold, "ui/icons#sword");
    fight.onClick.Add(this, [this] { BossModeController::ins->PlaySlot(isLeft_); });
    // 1 and 2 fight the boss on the left and the one on the right, in the order they stand.
    GiveKey(fight, isLeft_ ? Key::Digit1 : Key::Digit2);
}

void ShowBossUI::AddStage() {
    Widget& stage = AddWidget(object, "stage", Place::TopBand(kStageHeight, 7, 7));
    stage.masks = true;
    AddWash(stage, "lair", Place::Fill(), isLeft_ ? "modes/boss#dusk_lair" : "modes/boss#ember_lair", kWhite);
    Widget& floor = AddWidget(stage, "floor", Place::Bottom({0, kFloorHeight}, {0, 0}));
    AddWidget(floor, "frameAnim").object.Add<Effect>("modes/boss#embers");
    bossAnim_ = AddFigure(floor, "bossAnim", Place::Sized(0, 0), kFigureScale);

    AddWidget<Image>(stage, "titleBand", Place::TopBand(kTitleHeight), theme::kInk.WithAlpha(0.72f));
    bossNameTxt_ = AddText(stage, "bossNameTxt", Place::TopLeft({16, -6}, {380, 42}), "", theme::kHeading.Left());
    Image& plate = AddImage(stage, "level", Place::TopRight({-10, -6}, {104, 42}), theme::kWellFrame);
    bossLevelTxt_ = AddText(plate, "bossLevelTxt", Place::Fill(4), "", theme::kLabel.Size(26).Tint(theme::kGold));
    // The heart says whose share the bare percentage is: the health the boss kept from the last attempt.
    Widget& health = AddWidget(stage, "health", Place::BottomBand(kHealthHeight, 2, 10));
    AddImage(health, "heart", Place::Left({0, 0}, {kHealthIconSize, kHealthIconSize}), "ui/icons#hp");
    // The bar and its text share this place, so the percentage lies over the bar. The heart's 32
    // and a gap of 6 make the inset of 38.
    const Place beside = Place::Inset(kHealthIconSize + 6, 5, 4, 5);
    healthBarImage_ = AddBar(health, "healthBarImage", beside, theme::kEmber);
    healthBossTxt_ = AddText(health, "healthBossTxt", beside, "", theme::kOutlined.Size(20));
}

void ShowBossUI::AddRewardRow() {
    Layout& row = AddLayout(object, "rewards", Place::BottomBand(88, 96), Flow::Row(10));
    for (size_t i = 0; i < rewardTxts_.size(); ++i) {
        auto& tile = AddWidget<Tile>(row, "reward", Place::Sized(92, 88), kRewardColumns[i].icon);
        tile.blocksTouches = false;
        rewardTxts_[i] = tile.label;
    }
}

// With a delay of 0.5 the card starts to grow at 0.5 s, overshoots to 1.15 at 0.7 s and settles at
// 1 at 0.8 s.
void ShowBossUI::Deal(float delay) {
    SetUp();
    interactable = true;
    object.SetLocalScale(0);
    // A withdrawal that is still running would go on shrinking the card while this sequence grows
    // it.
    motion_.Kill();
    motion_ = StartSequence()
                  .AppendInterval(delay)
                  .Append(ScaleTo(object, Vec2(kOvershoot), kGrowSeconds))
                  .Append(ScaleTo(object, {1, 1}, kSettleSeconds));
}

void ShowBossUI::Withdraw(float delay, float seconds) {
    // Switched off at once rather than at the end, so the buttons can't be used during the delay
    // or the shrinking. Deal switches it on again.
    interactable = false;
    motion_.Kill();
    motion_ = ScaleTo(object, {0, 0}, seconds).SetDelay(delay);
}

void ShowBossUI::SetUp() {
    const BossModeInfor& slot = SavedSlot(isLeft_);
    // The slot's bossID has to name a row of the shipped table, since the row is used straight
    // away.
    const BossInitInfor& row = *ShippedTables().bossData.Find(slot.bossID);
    const BossInfor& boss = row.bossData.infor;
    PostEvent<EventID::OnLog>(fmt::format("{}  {}", SavedSlot(true).bossID, SavedSlot(false).bossID));

    bossNameTxt_->SetText(boss.bossName);
    bossLevelTxt_->SetText(fmt::format("Lv. {}", slot.bossLevel));
    // The cast drops the fraction: a share of 0.456 reads 45%, and one below 0.01 reads 0%, while
    // the bar still shows the exact share.
    healthBossTxt_->SetText(fmt::format("{}%", static_cast<int>(slot.healthPercent * 100)));
    healthBarImage_->fillAmount = slot.healthPercent;
    bossDescriptionTxt_->SetText(boss.inforDescription);
    for (size_t i = 0; i < rewardTxts_.size(); ++i) {
        const int amount = slot.*kRewardColumns[i].amount;
        rewardTxts_[i]->SetText(fmt::format("x{}", amount));
        // The label's parent is the tile, so a reward of 0 hides its icon as well as its text.
        rewardTxts_[i]->object.Parent()->SetActive(amount > 0);
    }

    bossAnim_->object.Get<Widget>().SetAnchoredPosition({0, row.xPosition});
    // The rig comes before the animations, whose names belong to the new boss.
    bossAnim_->SetRig(boss.skeleAsset);
    if (!boss.mixAnim.empty()) bossAnim_->SetAnimation(kMixTrack, boss.mixAnim, true);
    bossAnim_->SetAnimation(kPoseTrack, boss.idleName, true);
    // Without this stop, the routine of the previous boss would go on asking for its animations on
    // the new boss's rig.
    preview_.Stop();
    preview_ = StartRoutine(ShowSkill(&boss));
}

// Runs until SetUp stops it. The pointer leads into the shipped tables and not into the saved
// slot, so saving another boss doesn't disturb it.
Routine ShowBossUI::ShowSkill(const BossInfor* boss) {
    co_await RealSeconds{kFirstSkillDelay};
    while (true) {
        // The skill plays once, and its end, not the wait below, brings back the looping idle
        // pose. The pause of 5 to 11 seconds is counted from the start of the skill.
        bossAnim_->SetAnimation(kPoseTrack, boss->skillShowName, false).onComplete = [this, boss](TrackEntry&) {
            bossAnim_->SetAnimation(kPoseTrack, boss->idleName, true);
        };
        co_await Seconds{static_cast<float>(Rng().Between(kShortestRest, kLongestRest))};
    }
}

void ShowBossUI::RoleComplete(bool isPaid) {
    if (!isPaid) return;
    // Saved before SetUp, which reads the slot back from the save. An unpaid video has already
    // returned and leaves the slot as it was.
    SaveSlot(isLeft_, Rerolled(SavedSlot(isLeft_), ShippedTables(), Rng()));
    SetUp();
    bossAnim_->Flash();
}

}  // namespace ember
