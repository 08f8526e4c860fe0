/*
 * Checks, charges and displays prices against the player's coins and gems. ShowPrice dims by the
 * same test that makes TryPay refuse.
 */
#include "menu/common/price.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/screen/buttons.h"

namespace ember {

bool CanAfford(Price price) {
    const GameManager& save = *GameManager::ins;
    // A balance equal to the cost is enough.
    return price.cost <= (price.currency == PrizeType::Coin ? save.playerCoin : save.playerGem);
}

bool TryPay(Price price) {
    if (!CanAfford(price)) return false;
    if (price.currency == PrizeType::Coin) {
        GameManager::ins->AddCoins(-price.cost);
    } else {
        GameManager::ins->AddGems(-price.cost);
    }
    return true;
}

std::string_view IconOf(Price price) { return price.currency == PrizeType::Coin ? "ui/icons#coin" : "ui/icons#gem"; }

void ShowPrice(ButtonVfx& button, Price price) {
    button.label->SetText(NumberText(price.cost));
    button.icon->SetPicture(IconOf(price));
    button.opacity = CanAfford(price) ? 1 : kDimmed;
}

// 1234567 is written in full, but 12345678 already turns into 1.234568e+07.
std::string NumberText(float number) { return fmt::format("{:.7g}", number); }

std::string Highlighted(std::string_view text) { return fmt::format("<b><color=#00ff00ff>{}</color></b>", text); }

}  // namespace ember
