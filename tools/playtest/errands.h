#pragma once

#include <initializer_list>
#include <string_view>

namespace ember {

class Playtest;

/// Waits until a widget with one of these names can be touched, and taps it.
void TapWhenReady(Playtest& game, std::initializer_list<std::string_view> names);

/// Goes from the home page to a stage of the campaign map, counted from 0.
void OpenMapAt(Playtest& game, int stage);

/// What a sensible player does between two fights, by taps, from the home page and back to it: claims chests and
/// quests, levels and evolves the main hero, forges, wears, sells and upgrades gear, and buys a spell.
void RunErrands(Playtest& game);

}  // namespace ember
