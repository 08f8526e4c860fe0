#pragma once

#include <string>

#include "core/save/save_enums.h"

namespace ember {

class ButtonVfx;

/// The opacity of a button that would do nothing.
inline constexpr float kDimmed = 0.6f;

/// A sum of coins or, for any other `currency`, of gems.
struct Price {
    float cost = 0;
    PrizeType currency = PrizeType::Coin;
};

bool CanAfford(Price price);

/// Takes the price from the player, unless the player has too little.
[[nodiscard]] bool TryPay(Price price);

std::string_view IconOf(Price price);

/// Writes the price on a price button, which is dimmed while the player cannot afford it.
void ShowPrice(ButtonVfx& button, Price price);

/// Up to seven significant digits, without trailing zeros.
std::string NumberText(float number);

/// Marks up a text in bold green.
std::string Highlighted(std::string_view text);

}  // namespace ember
