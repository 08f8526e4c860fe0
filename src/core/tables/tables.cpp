/*
 * Gathers the tables from one source, and supplies the range checks that the readers put on their
 * numbers. The hero, item and enemy readers fill one Tables value in turn, which ShippedTables
 * builds once and then shares.
 */
#include <algorithm>

#include "core/tables/table_readers.h"
#include "engine/base/assets.h"

namespace ember {

std::vector<Json> TableSource::Folder(const std::string& name) const {
    std::vector<std::string> paths = ListAssets("tables/" + name, ".json");
    // Compares lengths alone; paths of equal length keep the order in which ListAssets gave them.
    std::ranges::stable_sort(paths, {}, &std::string::size);
    std::vector<Json> files;
    for (const std::string& path : paths) files.push_back(load(path));
    return files;
}

// Descends into nested lists, so that the failure is raised on the single number at fault. An
// empty list passes.
static void ExpectAbove(const Json& json, double least, bool isLeastAllowed) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) ExpectAbove(item, least, isLeastAllowed);
    } else if (const double number = json.As<double>(); number < least || (number == least && !isLeastAllowed)) {
        json.Fail(isLeastAllowed ? "expected 0 or more" : "expected a number above 0");
    }
}

void ExpectPositive(const Json& json) { ExpectAbove(json, 0, false); }
void ExpectNotNegative(const Json& json) { ExpectAbove(json, 0, true); }

void ExpectPositive(const Json& json, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) ExpectPositive(json[field]);
}

void ExpectNotNegative(const Json& json, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) ExpectNotNegative(json[field]);
}

Tables LoadTables(const TableSource& source) {
    Tables tables;
    ReadHeroTables(source, tables);
    ReadItemTables(source, tables);
    ReadEnemyTables(source, tables);
    return tables;
}

const Tables& ShippedTables() {
    static const Tables tables = LoadTables();
    return tables;
}

}  // namespace ember
