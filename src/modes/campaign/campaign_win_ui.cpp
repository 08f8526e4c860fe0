/*
 * Builds the campaign's victory panel and settles the win each time it opens. `OnEnable` picks the
 * coin offer, rolls and awards the drops, saves the stars and starts the star routine. `coins_`
 * and `coinMul_` carry the roll over to the video's callback, which pays the difference and swaps
 * the button row for the one without an offer. The level and the mode come from
 * `CampaignController`.
 */
#include "modes/campaign/campaign_win_ui.h"

#include <fmt/core.h>

#include "battle/hero/hero_rules.h"
#include "battle/hero/player_manager.h"
#include "core/save/game_manager.h"
#include "core/screen/key_cap.h"
#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "core/tables/data_config.h"
#include "engine/render/effect.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/campaign/campaign_drops.h"
#include "modes/rewards/reward_board.h"
#include "modes/rewards/store_front.h"

namespace ember {
namespace {

constexpr float kTimeWaiting = 0.42f;  // Between two stars.
constexpr float kStarFallSeconds = 0.2f;
constexpr float kStarFallScale = 2.4f;
constexpr float kRateFadeSeconds = 0.15f;
constexpr float kAdviceBand = 34;  // Under the tiles, for what more stars would have needed.

}  // namespace

CampaignWinUI::CampaignWinUI(const Place& place) : ResultPanel(place, Outcome::Win) {
    AddStars();
    board_->SetPlace(Place::Inset(0, 0, 0, kAdviceBand));
    starAdvice_ =
        AddText(content, "starAdvice", Place::BottomBand(kAdviceBand, 0, 16), "", theme::kCaption.Tint(theme::kMuted));

    // Two rows with the same navigation, one with the coin button and one without; `OfferCoins`
    // chooses which is seen.
    noHasCoin_ = AddButtonRow("noHasCoin");
    AddNavigation(*noHasCoin_, "mainMenuBtn", "fightAgainbtn", "nextLevelBtn");
    hasCoin_ = AddButtonRow("hasCoin");
    AddNavigation(*hasCoin_, "hasCoinMainMenuBtn", "hasCoinfightAgainbtn", "hasCoinnextLevelBtn");
    ButtonVfx& coinReward = AddRowButton(hasCoin_, "coinReward", "X2 COIN", ButtonStyle::Green, "ui/icons#video");
    coinReward.onClick.Add(this, &CampaignWinUI::CoinReward);
    // The navigation was added first, so the coin button is moved to the front of the row.
    coinReward.object.SetSiblingIndex(0);
    // Kept so that `OfferCoins` can write the real multiplier over the starting text.
    coinPlus_ = coinReward.label;

    extras_ = AddLayout(window, "extras", Place::RightBand(104, -124), Flow::Column(14));
    AddMenuButton(extras_, "storeBtn", Place::Sized(104, 100), "ui/icons#bag", "STORE")
        .onClick.Add(this, &CampaignWinUI::ShowStore);
    AddMenuButton(extras_, "showRateBtn", Place::Sized(104, 100), "ui/icons#star", "RATE")
        .onClick.Add(this, &CampaignWinUI::ShowRatePanel);
    AddRatePanel();
}

// Called once for each row, so Return is bound to two buttons, but `OfferCoins` never leaves both
// rows active. Both buttons are collected so that `OnEnable` can hide them together after the last
// level.
void CampaignWinUI::AddNavigation(Widget& row, std::string homeName, std::string retryName, std::string nextName) {
    AddHomeButton(row, std::move(homeName));
    AddRetryButton(row, std::move(retryName));
    ButtonVfx& next = AddRowButton(row, std::move(nextName), "NEXT", ButtonStyle::Gold, "ui/icons#next");
    GiveKey(next, Key::Return);
    next.onClick.Add(this, &CampaignWinUI::NextLevel);
    nextLevelBtns_.emplace_back(next);
}

void CampaignWinUI::AddStars() {
    // Goes from left to right, and `ShowVictoryEffect` lights the stars in the same order: a
    // single star lands on the left. The three made here are the most that a star count may ask
    // for.
    for (const int side : {-1, 0, 1}) {
        const Place place =
            side == 0 ? Place::Center({0, 22}, {156, 156}) : Place::Center({side * 128, -8}, {118, 118});
        Image& socket = AddImage(crest_, "socket", place, "modes/results#star_socket");
        // The left socket turns by 14 degrees, the right by -14, and the middle stays straight.
        socket.object.SetLocalRotation(side * -14.f);
        stars_.emplace_back(AddImage(socket, "star", Place::Fill(), "modes/results#star"));
        // As a child of the star, the burst is hidden and shown along with it.
        AddWidget(stars_.back(), "burst").object.Add<Effect>("modes/results#star");
    }
}

void CampaignWinUI::AddRatePanel() {
    // Hangs on the panel's object rather than on `window`, so it stays visible while the window
    // fades out.
    rateUsPanel_ = AddPopup(object, "rateUsPanel", {560, 340}, "RATE US");
    rateUsPanel_->closeBtn->object.name = "rateCloseBtn";
    // Closing has to go through `CloseRatePanel`, which fades the window back in; closing just the
    // popup would leave it invisible.
    rateUsPanel_->closeBtn->onClick.Set(this, &CampaignWinUI::CloseRatePanel);
    const Widget& page = *rateUsPanel_->content;
    AddWidget<StarRow>(page, "stars", Place::Top({0, -14}, {330, 62}), 5).SetLit(5);
    AddText(page, "question", Place::TopBand(40, 100), "Enjoying Emberwake? Tell others about it!");
    AddButton(page, "rateBtn", Place::Bottom({0, 0}, {220, 68}), "RATE", ButtonStyle::Gold).onClick.Add(this, [] {
        ManagerAds::Ins->RateApp();
    });
}

// The victory's wings and ribbon reach past the small window, so the panel steps back while it is up.
void CampaignWinUI::ShowRatePanel() {
    rateUsPanel_->Show();
    window->FadeTo(0, kRateFadeSeconds);
}

void CampaignWinUI::CloseRatePanel() {
    window->FadeTo(1, kRateFadeSeconds);
    rateUsPanel_->Close(kRateFadeSeconds);
}

void CampaignWinUI::OnEnable() {
    ResultPanel::OnEnable();
    // The rate popup may have left the window faded out.
    window->opacity = 1;
    GameManager& save = *GameManager::ins;
    const int level = CampaignController::ins->curLevel;
    const HardMode mode = CampaignController::ins->hardMode;

    rateUsPanel_->Hide();
    for (const Ref<Widget>& button : nextLevelBtns_) button->SetActive(HasCampaignLevel(level + 1));
    OfferCoins(CoinMultiplier(Rng().Value()));

    // Levels count from 1 here: with 12 passed, level 13 is a first clear and a replay of 5 is
    // not. This must be read before `UpdateLevel` records the win.
    const bool isFirstClear = level == save.LevelsPassed(mode) + 1;
    const Rewards drops = RollDrops(LoadCampaignDrops(level), mode, isFirstClear, Rng());
    coins_ = drops.Coins();
    Award(drops);

    const int starCount = PlayerManager::ins->GetPercentHealthToStar();
    // The save counts levels from 0, so level 13 is stored under 12.
    save.UpdateLevel(mode, {level - 1, starCount, LevelState::Pass});
    starAdvice_->SetText(StarAdvice(starCount, PlayerManager::ins->BenchedHero() != nullptr));
    StartRoutine(ShowVictoryEffect(starCount));
}

Routine CampaignWinUI::ShowVictoryEffect(int starCount) {
    extras_->Hide();
    shunShine_->Hide();
    for (const Ref<Widget>& star : stars_) star->Hide();

    co_await Seconds{kTimeWaiting / 3};
    shunShine_->Show();
    shunShine_->opacity = 0;
    shunShine_->FadeTo(1, kTimeWaiting);
    for (int i = 0; i < starCount; ++i) {
        co_await Seconds{kTimeWaiting};
        Object& star = stars_[i]->object;
        star.Show();
        star.SetLocalScale(kStarFallScale);
        // `OutBack` runs slightly past the target, so the star dips below its full size before it
        // settles.
        ScaleTo(star, {1, 1}, kStarFallSeconds).SetEase(Ease::OutBack);
        AudioManager::instance->PlayAudio("star");
    }
    extras_->Show();
}

// A multiplier of 1 means there is no offer.
void CampaignWinUI::OfferCoins(int multiplier) {
    coinMul_ = multiplier;
    hasCoin_->SetActive(multiplier > 1);
    noHasCoin_->SetActive(multiplier == 1);
    coinPlus_->SetText(fmt::format("X{} COIN", multiplier));
}

void CampaignWinUI::CoinReward() {
    // The offer stays up, so the player can press again once there is a connection.
    if (!ManagerAds::Ins->IsNetworkReachable()) return DataConfig::Toatse("No internet connection!");
    ManagerAds::Ins->ShowRewardedVideo([this](bool isPaid) { CompleteReward(isPaid); });
}

/// The coins that were rolled come with the other drops; the video pays only the rest.
void CampaignWinUI::CompleteReward(bool isPaid) {
    // `OfferCoins(1)` below marks the offer as used, so a second callback pays nothing.
    if (!isPaid || coinMul_ == 1) return;
    // With 120 coins and a multiplier of 3, `Award` has given 120, this adds 240, and the tile
    // then shows 360.
    GameManager::ins->AddCoins(coins_ * (coinMul_ - 1));
    AudioManager::instance->PlayAudio("coins");
    // Addresses the tile by position, so the coins have to be the board's first tile.
    board_->ChangeValue(0, coins_ * coinMul_);
    // Comes last because it resets `coinMul_`, which the lines above still need.
    OfferCoins(1);
}

void CampaignWinUI::NextLevel() {
    Hide();
    PlayerManager::ins->SetUpExp();
    CampaignController::ins->PlayNextLevel();
}

void CampaignWinUI::ShowStore() {
    ReturnMainMenu();
    IStoreFront::current->ShowStore();
}

}  // namespace ember
