#pragma once

namespace ember {

class Object;

/// Boss mode's controller and result panels. Build it after the battle, the field and the enemy roster.
void BuildBossMode(Object& root);

/// Fills a page of the menu with the cards of the two slots.
void BuildBossSelection(Object& page);

}  // namespace ember
