/*
 * Fills the save with currencies, items and kills, or empties it, straight through GameManager.
 * BuildTestUI puts the component and its row of buttons on one canvas, and each button calls one
 * method of that component.
 */
#include "app/test_ui.h"

#include "core/save/game_manager.h"
#include "core/screen/widgets.h"

namespace ember {
namespace {

constexpr float kCoins = 1'000'000, kGems = 10'000;
constexpr int kKills = 2'000'000, kStackables = 4000;

}  // namespace

void testUI::AddCoin() {
    GameManager::ins->AddCoins(kCoins);
    GameManager::ins->AddGems(kGems);
}

// The hero is edited as a local copy, so nothing changes until ChangeHeroInfor hands it back.
// Kills are added to those already there, while the level is put back to 0.
void testUI::AddOtherItem() {
    PlayerHeroInfor hero = GameManager::ins->Hero(HeroType::MasterYin);
    hero.enemyKill += kKills;
    hero.thongThaoLevel = 0;
    GameManager::ins->ChangeHeroInfor(hero);
}

// Includes the kills of AddOtherItem, then goes through every value of OtherItemType.
void testUI::AddItem() {
    AddOtherItem();
    for (const OtherItemType type : EnumValues<OtherItemType>())
        GameManager::ins->UpdateOtherItemValue(type, kStackables);
}

void testUI::ClearCoin() {
    GameManager::ins->SetPlayerCoin(0);
    GameManager::ins->SetPlayerGem(0);
}

void testUI::ClearData() { GameManager::ins->ClearData(Rng()); }

void BuildTestUI(Object& root) {
    MakeCanvas(root, CanvasLayer::Toast);
    auto& panel = root.Add<testUI>();
    Layout& row = AddLayout(root, "buttons", Place::BottomBand(60), Flow::Row(6));
    // Takes a pointer to a member function, so a new button needs only a public method without
    // arguments.
    const auto add = [&](const char* name, const char* caption, void (testUI::*action)()) {
        AddButton(row, name, Place::Sized(150, 60), caption, ButtonStyle::Grey).onClick.Add(&panel, action);
    };
    add("addCoin", "+ COINS", &testUI::AddCoin);
    add("addItem", "+ ITEMS", &testUI::AddItem);
    add("addOther", "+ KILLS", &testUI::AddOtherItem);
    add("clearCoin", "NO COINS", &testUI::ClearCoin);
    add("clearData", "NEW SAVE", &testUI::ClearData);
    add("hideAll", "HIDE", &testUI::HideAll);
}

}  // namespace ember
