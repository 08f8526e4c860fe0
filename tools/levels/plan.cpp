/*
 * Turns the curves file into a `Plan`: the families in order of meeting, and the shapes of the
 * levels laid end to end, stage after stage. Mistakes in the layout stop the run here, before a
 * file is generated.
 */
#include "levels/plan.h"

#include "core/tables/table_readers.h"

namespace ember {

static LevelShape ReadShape(const Json& json) {
    json.AllowOnly({"size", "opening", "strength", "pay", "families", "troops", "miniBosses", "debut", "boss"});
    // A key left out keeps the default from `LevelShape`.
    const LevelShape usual;
    return {.size = json.Get("size", usual.size),
            .opening = json.Get("opening", usual.opening),
            .strength = json.Get("strength", usual.strength),
            .pay = json.Get("pay", usual.pay),
            .families = json.Get("families", usual.families),
            .troops = json.Get("troops", usual.troops),
            .miniBosses = json.Get("miniBosses", usual.miniBosses),
            .isDebut = json.Get("debut", usual.isDebut),
            .hasBoss = json.Get("boss", usual.hasBoss)};
}

// `curves` is declared before `families`, so it is already filled when the order is read from it;
// `source` has been moved from by then.
Plan::Plan(Json source, const Tables& tables)
    : curves(std::move(source)), tables(tables), families(FamiliesInOrder(curves["campaign"]["newcomers"], tables)) {
    const Json shapes = curves["campaign"]["shapes"], stages = curves["campaign"]["stages"];
    if (stages.Size() != kStageCount) stages.Fail(fmt::format("expected {} stages", kStageCount));
    for (const Json& stage : stages.Items()) {
        for (const std::string& name : ListOfSize<std::string>(stage, kLevelsPerStage))
            shapes_.push_back(ReadShape(shapes[name]));
    }
    // A family joins the campaign at a debut level, so with too few of them some would never
    // appear.
    if (std::ranges::count(shapes_, true, &LevelShape::isDebut) < std::ssize(families))
        stages.Fail(fmt::format("too few debuts for {} families", families.size()));
}

}  // namespace ember
