#pragma once

#include <fmt/core.h>

#include <functional>

#include "core/tables/tables.h"
#include "engine/base/json.h"

namespace ember {

/// Where the tables come from, by asset path. A test can put a fault in one.
struct TableSource {
    std::function<Json(const std::string& path)> load = [](const std::string& path) { return Json::Load(path); };

    Json operator()(const std::string& name) const { return load("tables/" + name + ".json"); }
    /// Every file in a folder under `tables/`, with "e2" before "e10".
    std::vector<Json> Folder(const std::string& name) const;
};

Tables LoadTables(const TableSource& source = {});

void ReadHeroTables(const TableSource& source, Tables& tables);
void ReadItemTables(const TableSource& source, Tables& tables);
void ReadEnemyTables(const TableSource& source, Tables& tables);

/// Reads a list that must have exactly `size` entries.
template <class T>
std::vector<T> ListOfSize(const Json& json, size_t size) {
    if (json.Size() != size) json.Fail(fmt::format("expected {} entries", size));
    return json.As<std::vector<T>>();
}

template <class T>
std::vector<T> ListOfAtLeast(const Json& json, size_t size) {
    if (json.Size() < size) json.Fail(fmt::format("expected at least {} entries", size));
    return json.As<std::vector<T>>();
}

/// Reads a list with one row for each value of the enumeration in its field `key`, in that order.
template <class Row, class Key>
std::vector<Row> OneRowEach(const Json& json, Key Row::*key) {
    std::vector<Row> rows = ListOfSize<Row>(json, EnumCount<Key>());
    for (int i = 0; i < EnumCount<Key>(); ++i) {
        if (rows[i].*key != Key(i)) json[i].Fail(fmt::format("expected the row of {}", NameOf(Key(i))));
        rows[i].index = i;
    }
    return rows;
}

/// Fails unless the number, or every number of the list, is above 0.
void ExpectPositive(const Json& json);
/// Fails unless the number, or every number of the list, is 0 or more.
void ExpectNotNegative(const Json& json);

/// The same for several fields of one record: numbers that no table can mean stop the launch.
void ExpectPositive(const Json& json, std::initializer_list<std::string_view> fields);
void ExpectNotNegative(const Json& json, std::initializer_list<std::string_view> fields);

}  // namespace ember

/// Reads a pair of fields of which the first may not be the greater.
#define READ_RANGE(json, record, low, high) \
    READ_FIELD(json, record, low);          \
    READ_FIELD(json, record, high);         \
    if ((record).low > (record).high) (json)[#low].Fail("greater than " #high)
