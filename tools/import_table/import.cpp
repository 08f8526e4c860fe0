/*
 * Turns the cells of one sheet into the game's JSON tables. `ImportTable` takes the CSV given or
 * fetches it, `Convert` picks the builder by the table's name, and the builders read rows through
 * a `Cursor` that moves right with each read. The order of the reads is therefore the layout of
 * the sheet, and moving one shifts the meaning of those after it. All text is built before
 * `WriteTableFiles` is called.
 */
#include "import_table/import.h"

#include <nlohmann/json.hpp>

#include "core/tables/tables.h"
#include "engine/base/json.h"
#include "import_table/read_excel_online.h"
#include "import_table/sheet.h"
#include "table_text/table_text.h"

namespace ember {
namespace {

constexpr int kChestStages = 12;
constexpr int kChestStars[] = {15, 25, 30};
constexpr int kDefenseStages = 10, kWaves = 5, kTurns = 3;

/// Reads one row from left to right.
struct Cursor {
    const Sheet& sheet;
    int row;
    int column;

    int Count() { return sheet.Count(row, column++); }

    /// The upper end of a range whose lower end is the cell before.
    int Maximum() {
        // Looks at both cells before moving, so it must directly follow the read of the minimum.
        // Equal ends pass: 3 and 3 is a range, 3 and 2 is not.
        if (sheet.Count(row, column) < sheet.Count(row, column - 1))
            Sheet::Fail(row, column, "it is below its minimum");
        return Count();
    }

    /// "W1" is the first weapon, "A3" the third armour, "R16" the last ring; "0" or nothing is no item. Anything else
    /// is a slip of the pen, which would otherwise go in as no item unseen.
    int GetItemID() {
        const std::string& code = sheet.Text(row, column++);
        if (code.empty() || code == "0") return kNoItem;
        // The letter's place in "WAR" becomes the `InvenItemType`, so the letters must stay in the
        // order of that enum. An unknown letter gives npos, which skips the loop and ends in
        // `Fail`.
        const size_t kind = std::string_view("WAR").find(code.front());
        for (int star = 0; kind != std::string_view::npos && star < kGearStars; ++star) {
            // The whole rest must match, so "W01" and "W1x" are refused.
            if (code.substr(1) == std::to_string(star + 1))
                return CatalogueIndex(static_cast<InvenItemType>(kind), star);
        }
        // The cursor has already moved on, hence the step back to name the right cell.
        Sheet::Fail(row, column - 1, "there is no item " + code);
    }

    std::vector<std::string> EnemyIds() {
        std::vector<std::string> ids = sheet.Words(row, column);
        for (const std::string& id : ids) {
            const Tables& tables = ShippedTables();
            if (tables.enemyData.Family(id).empty() && tables.miniBossData.Family(id).empty())
                Sheet::Fail(row, column, "there is no enemy " + id);
        }
        // Moves on only after the checks, so that a failure names the cell just read.
        ++column;
        return ids;
    }
};

std::string Chests(const Sheet& sheet, int firstColumn) {
    TableNode chests;
    for (int stage = 1; stage <= kChestStages; ++stage) {
        // The stage is also the row, which leaves row 0 unread. Each star value takes the next
        // five cells: from column 1, 15 stars reads 1 to 5, 25 stars 6 to 10 and 30 stars 11 to
        // 15.
        Cursor cells{sheet, stage, firstColumn};
        for (const int stars : kChestStars) {
            const int coins = cells.Count(), gems = cells.Count(), cards = cells.Count(), shards = cells.Count(),
                      item = cells.GetItemID();
            chests.push_back({{"stageID", stage},
                              {"starValue", stars},
                              {"coinValue", coins},
                              {"gemValue", gems},
                              {"expValue", cards},
                              {"shardValue", shards},
                              {"itemID", item}});
        }
    }
    return TableText({{"data", chests}});
}

// Takes the cursor by value, since each turn has a row to itself and nothing reads on from where
// it stops.
TableNode DefenseTurn(Cursor cells) {
    TableNode turn;
    turn["mbDanDau"] = cells.EnemyIds();
    turn["minDD"] = cells.Count();
    turn["maxDD"] = cells.Maximum();
    turn["enemySau"] = cells.EnemyIds();
    turn["minS"] = cells.Count();
    turn["maxS"] = cells.Maximum();
    for (const char* field : {"hp", "dmg", "exp"}) turn[field] = cells.Count();
    return turn;
}

TableFiles DefenseLevels(const Sheet& sheet) {
    TableFiles files;
    // Runs on across stages, and is raised before each read. A stage takes 5 * 3 = 15 rows, so the
    // first starts at row 1 and the second at row 16.
    int row = 0;
    for (int stage = 1; stage <= kDefenseStages; ++stage) {
        TableNode level{{"stageID", stage}};
        for (int wave = 0; wave < kWaves; ++wave) {
            for (int turn = 0; turn < kTurns; ++turn)
                level["waves"][wave]["turns"].push_back(DefenseTurn({sheet, ++row, 1}));
        }
        files["DefenseMode/Level" + std::to_string(stage) + ".json"] = TableText(level);
    }
    return files;
}

std::string DefenseRewards(const Sheet& sheet) {
    TableNode table;
    for (int stage = 1; stage <= kDefenseStages; ++stage) {
        Cursor cells{sheet, stage, 1};
        for (const std::string prize : {"Coins", "Shards", "Items"}) {
            table["min" + prize].push_back(cells.Count());
            table["max" + prize].push_back(cells.Maximum());
        }
        table["rewardInFirstWins"].push_back(cells.Count());

        TableNode drops;
        double chances = 0;
        for (int star = 0; star < kGearStars; ++star) {
            // Reads beside the cursor without moving it, so the failure below points at the first
            // chance, column 8 after six range cells and the first-win reward.
            const double chance = sheet.Share(stage, cells.column + star);
            chances += chance;
            drops.push_back({{"probality", chance}});
        }
        // `Share` refuses negatives, so the sum is 0 only when every chance is. The chances need
        // not add up to 1.
        if (chances <= 0) Sheet::Fail(stage, cells.column, "no star of gear has a chance to drop");
        table["itemDrops"].push_back({{"items", drops}});
    }
    return TableText(table);
}

TableFiles Convert(const std::string& table, const Json& source, const Sheet& sheet) {
    // Only the chest tables start at this column; the other two start at column 1.
    const int colNum = source.Get("colNum", 1);
    if (colNum < 0) source["colNum"].Fail("columns count from 0");
    if (table == "chests-normal") return {{"tables/star_chests_normal.json", Chests(sheet, colNum)}};
    if (table == "chests-elite") return {{"tables/star_chests_elite.json", Chests(sheet, colNum)}};
    if (table == "defense-levels") return DefenseLevels(sheet);
    if (table == "defense-rewards") return {{"tables/defense_rewards.json", DefenseRewards(sheet)}};
    source.Fail("no such table can be imported");
}

std::string Setting(const Json& value) {
    auto text = value.As<std::string>();
    if (text.empty()) value.Fail("set it, or import from a CSV file");
    return text;
}

}  // namespace

void ImportTable(const std::string& table, const Json& settings, const std::string& assetsFolder,
                 std::optional<std::string> csv) {
    const Json source = settings["tables"][table];
    // The host, ID and sheet name are read only here, so they may stay empty when a CSV is given.
    if (!csv) {
        const std::string host = Setting(settings["host"]);
        csv = ReadExcelOnline::GetTable(host, Setting(source["ID"]), Setting(source["sheetName"]));
    }
    WriteTableFiles(assetsFolder, Convert(table, source, Sheet(*csv)));
}

}  // namespace ember
