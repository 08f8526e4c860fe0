#pragma once

namespace ember {

class Object;

/// Fills a page of the menu with the gear screen, and registers the template of a gear cell.
void BuildGearPage(Object& page);

}  // namespace ember
