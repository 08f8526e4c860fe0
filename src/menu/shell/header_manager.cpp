/*
 * Keeps the top bar in step with the save and turns its buttons into navigation. ShowInfor redraws
 * everything whenever the bar is enabled, while UpdateCoin and UpdateGem refresh one amount each.
 * Nothing is cached: each call reads GameManager again.
 */
#include "menu/shell/header_manager.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "menu/shell/hero_looks.h"
#include "menu/shell/ui_controller.h"

namespace ember {

void HeaderManager::Start() {
    avatarBtn->onClick.Add(this, [] { UIController::ins->ShowOverviewUI(); });
    addCoinBtn->onClick.Add(this, &HeaderManager::ShowCoinPage);
    addGemBtn->onClick.Add(this, &HeaderManager::ShowGemPage);
    settingBtn->onClick.Add(this, &HeaderManager::Setting);
}

void HeaderManager::SetBack(Action callBack) {
    backBtn->Show();
    // Set replaces the action of the page before, so one press never runs two of them.
    backBtn->onClick.Set(this, std::move(callBack));
}

void HeaderManager::ShowInfor() {
    ShowPlayer();
    UpdateCoin();
    UpdateGem();
}

void HeaderManager::UpdateCoin() {
    constexpr long long kMillion = 1'000'000;
    const auto coins = static_cast<long long>(GameManager::ins->playerCoin);
    // Up to 9999999 the amount is shown in full. From ten million on it is cut down to whole
    // millions, never rounded up: 12999999 reads 12M.
    coinValueTxt->SetText(coins < 10 * kMillion ? std::to_string(coins) : fmt::format("{}M", coins / kMillion));
}

// Seven significant digits without trailing zeros, so 12.50 reads 12.5.
void HeaderManager::UpdateGem() { gemValueTxt->SetText(fmt::format("{:.7G}", GameManager::ins->playerGem)); }

void HeaderManager::ShowPlayer() {
    const Tables& tables = ShippedTables();
    // Dereferenced without a check: the main role must always be filled. The support role may be
    // empty, and its portrait is then hidden.
    const PlayerHeroInfor& hero = *GameManager::ins->HeroIn(HeroEquipState::MainHero);
    mainHeroAvatar->ShowHero(hero.type);
    heroNameTxt->SetText(NameOf(hero.type));
    heroLevelTxt->SetText(fmt::format("LVL {}", hero.level));
    const bool belowCap = hero.level < tables.evolveData.maxLevel.at(hero.evolveLevel);
    // At the level cap the bar is full and the experience table is not read. Below it, 30 of 120
    // gives 0.25, and the cast keeps that division from being done in whole numbers.
    expBar->fillAmount = belowCap ? static_cast<float>(hero.curExp) / tables.exps.at(hero.level) : 1;

    const PlayerHeroInfor* support = GameManager::ins->HeroIn(HeroEquipState::SupportHero);
    supportHeroAvatar->SetActive(support != nullptr);
    if (support) supportHeroAvatar->ShowHero(support->type);
}

// The order counts: the store is opened, then its currencies shop, and the scroll comes last so
// that it acts on the list now showing.
void HeaderManager::ShowCurrencies(float scrollPosition) {
    UIController::ins->ShowStore();
    IStorePage& store = UIController::ins->Store();
    store.ShowCurrenciesShop();
    store.MoveScroller(scrollPosition);
}

}  // namespace ember
