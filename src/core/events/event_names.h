#pragma once

#include <string_view>

/// The names of the events keyed inside skeletal animations.
namespace ember::EventNames {

inline constexpr std::string_view MOVE = "move";
inline constexpr std::string_view MOVE_END = "move-end";
inline constexpr std::string_view ATTACK = "attack";
inline constexpr std::string_view CALL = "call";
inline constexpr std::string_view MOVE_END2 = "move_end";
inline constexpr std::string_view Start_Attack = "atk_start";
inline constexpr std::string_view End_Attack = "atk_end";
inline constexpr std::string_view ATK = "atk";

}  // namespace ember::EventNames
