#pragma once

#include "core/tables/item_tables.h"

namespace ember {

/// One thing that a piece gives its wearer, as the screens write it.
struct GearStat {
    std::string_view icon;
    std::string_view name;
    std::string value;
};

/// One for a weapon or an armor, two for a ring.
std::vector<GearStat> StatsOf(const InvenItem& entry, int level);

/// The stats on one line, with markup.
std::string StatLine(const InvenItem& entry, int level);

/// The outline that stands for a kind of gear on tabs and in empty slots.
std::string_view KindIcon(InvenItemType kind);

}  // namespace ember
