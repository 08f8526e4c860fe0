/*
 * Presents the end of a fight in its winning or losing look and pays what was won. Present opens
 * the panel, straight away or after an ad, and OnEnable then fills in the stage line, plays the
 * jingle and holds the keys back. Award puts the rewards on hold and deals their tiles; hiding the
 * panel grants them, whichever way the player leaves. The two ways out are an event for the main
 * menu and a restart through the fight's controller.
 */
#include "modes/rewards/result_panel.h"

#include <fmt/core.h>

#include "battle/hero/player_manager.h"
#include "core/events/event_bus.h"
#include "core/helpers/rotate_object.h"
#include "core/screen/elite_tag.h"
#include "core/screen/key_cap.h"
#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "engine/render/effect.h"
#include "modes/rewards/pending_rewards.h"
#include "modes/rewards/reward_board.h"

namespace ember {
namespace {

constexpr float kFirstTileDelay = 0.5f;
constexpr float kRaysDegreesPerSecond = 9;
/// R, which retries, is also a skill's key: a player still striking it as the last foe falls must see the panel.
constexpr double kKeysAsleepSeconds = 1;

// Walks the whole tree, so buttons added by any row are reached. Only keys wait: a panel opened at
// real time 40 takes them from 41, while clicks are left alone.
void WakeKeysAt(const Object& object, double time) {
    if (auto* button = object.Find<Button>(); button && !button->keys.empty()) button->keysFrom = time;
    for (const Object* child : object.Children()) WakeKeysAt(*child, time);
}

/// How the two outcomes differ.
struct Look {
    std::string_view title, crest, ribbon, air;
    Color light;
    Vec2 windowSize;
    AudioType jingle;
};

// The looks are static, so the returned reference stays valid after the call. Any outcome but a
// win gets the defeat look.
const Look& LookOf(Outcome outcome) {
    static constexpr Look kVictory{
        "VICTORY",  "modes/results#wings",    "modes/results#gold_ribbon", "modes/results#confetti", theme::kGold,
        {860, 340}, AudioType::Battle_Victory};
    static constexpr Look kDefeat{
        "DEFEAT",   "modes/results#broken_blade", "modes/results#torn_ribbon", "modes/results#ashes", theme::kEmber,
        {720, 280}, AudioType::Battle_Defeat};
    return outcome == Outcome::Win ? kVictory : kDefeat;
}

}  // namespace

ResultPanel::ResultPanel(const Place& place, Outcome outcome)
    : Popup(place, LookOf(outcome).windowSize), outcome_(outcome) {
    const Look& look = LookOf(outcome);
    // It is built hidden and waits for Present, as showing it is what runs OnEnable.
    Hide();
    window->SetAnchoredPosition({0, -50});

    // The window itself draws nothing, so that the light and the crest can lie behind its slab.
    shunShine_ = AddWidget(window, "shunShine", Place::Top({0, 420}, {720, 720}));
    AddWash(shunShine_, "glow", Place::Fill(60), "ui/frames#glow", look.light.WithAlpha(0.45f)).additive = 1;
    Image& rays = AddWash(shunShine_, "rays", Place::Fill(-90), "ui/frames#rays", look.light.WithAlpha(0.4f));
    rays.additive = 1;
    rays.object.Add<RotateObject>(kRaysDegreesPerSecond);
    AddWidget(window, "air").object.Add<Effect>(look.air);
    crest_ = AddImage(window, "crest", Place::Top({0, 230}, {640, 240}), look.crest);

    AddPanel(window, "slab", Place::Fill(), theme::kWindowFrame);
    Image& ribbon = AddImage(window, "ribbon", Place::Top({0, 58}, {640, 120}), look.ribbon);
    title = AddText(ribbon, "title", Place::Inset(130, 10, 130, 34), look.title, theme::kTitle.Size(60).Outline(4));
    subtitle_ = AddText(window, "subtitle", Place::TopBand(32, 52, 40), "", theme::kLabel.Size(26).Tint(theme::kGold));
    eliteTag_ = AddEliteTag(*subtitle_);
    // The content already exists when the slab is added, so it has to be moved last to be drawn
    // over it.
    content->object.SetAsLastSibling();
    content->SetPlace(Place::Inset(28, 92, 28, 26));
    // Only a winning panel has a board. ShowReward, and Award through it, use it unchecked and so
    // must not be called on a losing one.
    if (outcome == Outcome::Win) board_ = AddWidget<RewardBoard>(content, "board");
}

void ResultPanel::AddAdvice() {
    constexpr std::pair<std::string_view, std::string_view> kAdvice[] = {
        {"items/loot#exp_card", "Level your hero"},
        {"items/gear#weapon4", "Upgrade your gear"},
        {"items/spells#heal", "Bring a spell"},
    };
    // Words with pictures, set straight on the window with rules between them: nothing here looks pressable, as
    // nothing here can be pressed.
    AddText(content, "adviceTxt", Place::TopBand(26, 0), "TO GROW STRONGER", theme::kCaption.Tint(theme::kLilac));
    Layout& row = AddLayout(content, "advice", Place::Inset(0, 30, 0, 0), Flow::Row(0));
    for (const auto& [icon, text] : kAdvice) {
        // The row is empty only before the first tip, so rules fall between tips and not at the
        // ends. Three tips and two rules take 3 * 214 + 2 * 2 = 646 of the 720 - 2 * 28 = 664 that
        // the defeat window leaves.
        if (!row.object.Children().empty()) AddWash(row, "rule", Place::Sized(2, 96), "ui/frames#fade", theme::kEdge);
        Widget& tip = AddWidget(row, "tip", Place::Sized(214, 128));
        AddImage(tip, "icon", Place::Top({0, -4}, {76, 76}), icon);
        AddText(tip, "text", Place::BottomBand(30, 8, 6), text, theme::kLabel.Size(22).Tint(theme::kMuted));
    }
}

// The negative offset hangs the row below the window. Three buttons take 3 * 203 + 2 * 16 = 641,
// which fits under the narrower window of 720.
Widget& ResultPanel::AddButtonRow(std::string name) {
    return AddLayout(window, std::move(name), Place::BottomBand(76, -96), Flow::Row(16));
}

ButtonVfx& ResultPanel::AddRowButton(Host row, std::string name, std::string_view text, ButtonStyle style,
                                     std::string_view icon) {
    return AddButton(row, std::move(name), Place::Sized(203, 76), text, style, icon);
}

ButtonVfx& ResultPanel::AddHomeButton(Host row, std::string name, ButtonStyle style) {
    ButtonVfx& button = AddRowButton(row, std::move(name), "HOME", style, "ui/icons#home");
    button.keys = {Key::Escape, Key::H};  // H as in the pause.
    // Return goes to the gold button, so a panel should have just one, or two buttons would claim
    // the same key.
    if (style == ButtonStyle::Gold) button.keys.push_back(Key::Return);
    // The keys must be set by now, since the cap shows the first of them: Escape here.
    ShowFirstKey(button);
    button.onClick.Add(this, &ResultPanel::ReturnMainMenu);
    return button;
}

ButtonVfx& ResultPanel::AddRetryButton(Host row, std::string name, ButtonStyle style) {
    ButtonVfx& button = AddRowButton(row, std::move(name), "RETRY", style, "ui/icons#retry");
    button.keys = {Key::T};  // T as in try again: R is a skill, struck often as a fight ends.
    if (style == ButtonStyle::Gold) button.keys.push_back(Key::Return);
    ShowFirstKey(button);
    button.onClick.Add(this, &ResultPanel::FightAgain);
    return button;
}

void ResultPanel::OnCreate() {
    const auto close = [this] {
        // Leaving also gives up on an ad still running, so that its late answer cannot open the
        // panel over the menu or the next fight.
        isAwaited_ = false;
        Hide();
    };
    RegisterListener<EventID::OnShowMainMenu>(this, close);
    OnEveryFightLoad(*this, [close](GameMode) { close(); });
}

void ResultPanel::Present() {
    if (!ManagerAds::Ins->IsCanShowFull()) return Show();
    // The ad may answer twice, and a second opening would roll the rewards again.
    isAwaited_ = true;
    ManagerAds::Ins->ShowInterstitial([this] {
        // The first answer takes the flag down as it reads it; a second, or one that comes after a
        // close, finds it false and does nothing.
        if (std::exchange(isAwaited_, false)) Show();
    });
}

void ResultPanel::OnEnable() {
    Popup::OnEnable();
    // Set on each opening, as the time is absolute and one from an earlier showing would have
    // passed.
    WakeKeysAt(object, RealTime() + kKeysAsleepSeconds);
    const IModeController& stage = Fight::ins->Controller();
    const std::string how = HowLost();
    // The line reads "stage - reason" when HowLost gives a reason, and the stage title alone when
    // it is empty.
    eliteTag_->Mark(how.empty() ? stage.StageTitle() : fmt::format("{} - {}", stage.StageTitle(), how),
                    stage.IsElite());
    AudioManager::instance->StopMusic();
    AudioManager::instance->PlayAudio(LookOf(outcome_).jingle);
    if (outcome_ == Outcome::Loss) ManagerAds::Ins->ShowBanner();
}

void ResultPanel::OnDisable() {
    AudioManager::instance->StopAudio(LookOf(outcome_).jingle);
    // This is the one place where the panel pays, so each way of closing it must pass through
    // hiding. With nothing on hold it does nothing.
    PendingRewards::GrantAll();
}

void ResultPanel::Award(const Rewards& rewards) {
    // Put on hold before the first tile is dealt, so a player who leaves during the deal still
    // gets everything.
    PendingRewards::Hold(rewards);
    ShowReward(rewards);
}

// Shows without granting: called by itself, it leaves the rewards to its caller. The tiles start
// half a second later.
void ResultPanel::ShowReward(const Rewards& rewards) {
    PostEvent<EventID::OnPostNoti>(rewards.NoticeCount());
    board_->Deal(rewards.Tiles(), kFirstTileDelay);
}

// The panel does not hide itself here; its own listener for this event, set in OnCreate, does
// that.
void ResultPanel::ReturnMainMenu() { PostEvent<EventID::OnShowMainMenu>(); }

void ResultPanel::FightAgain() {
    // Hiding comes first because it grants the held rewards and stops the jingle, so SetUpExp and
    // the restart work from what the player has now.
    Hide();
    PlayerManager::ins->SetUpExp();
    Fight::ins->Controller().Restart();
}

}  // namespace ember
