#pragma once

namespace ember {

class Object;

/// Fills a page of the menu with the hero overview and its popups, and registers the templates of their cells.
void BuildOverviewPage(Object& page);

}  // namespace ember
