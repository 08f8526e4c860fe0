#include <algorithm>

#include "core/tables/table_readers.h"
#include "engine/base/assets.h"

namespace ember {

std::vector<Json> TableSource::Folder(const std::string& name) const {
    std::vector<std::string> paths = ListAssets("tables/" + name, ".json");
    std::ranges::stable_sort(paths, {}, &std::string::size);
    std::vector<Json> files;
    for (const std::string& path : paths) files.push_back(load(path));
    return files;
}

void ExpectPositive(const Json& json) {
    if (json.IsArray()) {
        std::ranges::for_each(json.Items(), ExpectPositive);
    } else if (json.As<double>() <= 0) {
        json.Fail("expected a number above 0");
    }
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
