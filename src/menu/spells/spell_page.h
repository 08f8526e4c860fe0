#pragma once

namespace ember {

class Object;

/// Fills a page of the menu with the spells screen.
void BuildSpellPage(Object& page);

}  // namespace ember
