#pragma once

#include <array>
#include <string_view>

namespace ember {

/// The skin of every hero's rig for each value of `GameManager::colorCharacter`.
inline constexpr std::array<std::string_view, 4> kHeroSkins{"black", "white", "yellow", "pink"};

}  // namespace ember
