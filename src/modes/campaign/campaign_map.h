#pragma once

namespace ember {

class Object;

/// Fills a page of the menu with the campaign map.
void BuildCampaignMap(Object& page);

}  // namespace ember
