/*
 * Makes one `Plan` from the curves and tables, then lets four functions add their files to a
 * shared result. It also reads the curves from disk, where a failed read is fatal.
 */
#include "levels/generate.h"

#include "engine/base/fatal.h"
#include "engine/platform/files.h"
#include "levels/plan.h"

namespace ember {

TableFiles Generate(const Json& curves, const Tables& tables) {
    const Plan plan(curves, tables);
    TableFiles files;
    for (const auto add : {AddCampaignLevels, AddDefenseStages, AddPrizes, AddProgressTables}) add(plan, files);
    return files;
}

Json ReadCurves(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) Fatal("cannot read {}", path);
    return Json::Parse(*text, path);
}

}  // namespace ember
