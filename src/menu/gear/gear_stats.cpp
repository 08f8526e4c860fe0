/*
 * Turns the numbers of a catalogue entry at a given level into text and icons for the gear
 * screens.
 */
#include "menu/gear/gear_stats.h"

#include <fmt/core.h>

#include "menu/common/price.h"

namespace ember {

std::vector<GearStat> StatsOf(const InvenItem& entry, int level) {
    // The kind alone decides how many stats there are, so two levels of one entry can be compared
    // index by index.
    if (entry.type == InvenItemType::Weapon) return {{"ui/icons#damage", "Damage", NumberText(entry.Attack(level))}};
    if (entry.type == InvenItemType::Armor) return {{"ui/icons#hp", "Health", NumberText(entry.Hp(level))}};

    const auto percent = [](float share) { return NumberText(share * 100) + " %"; };
    return {{"ui/icons#crit", "Crit", percent(entry.Crit(level))},
            {"ui/icons#crit_damage", "Crit damage", percent(entry.CritDamage(level))}};
}

std::string StatLine(const InvenItem& entry, int level) {
    std::string line;
    for (const GearStat& stat : StatsOf(entry, level)) {
        line += fmt::format("{}{} {}", line.empty() ? "" : "   ", stat.name, Highlighted("+" + stat.value));
    }
    return line;
}

std::string_view KindIcon(InvenItemType kind) {
    // The order must follow InvenItemType; at() throws for a kind beyond the three.
    constexpr std::array kIcons{"ui/icons#sword", "ui/icons#armor", "ui/icons#ring"};
    return kIcons.at(static_cast<size_t>(kind));
}

}  // namespace ember
