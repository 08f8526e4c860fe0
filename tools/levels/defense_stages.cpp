/*
 * Writes one table for each defense stage and a shared one for the turrets. A stage is built as
 * waves of turns, and a single rota runs through all its turns, so families keep alternating
 * across waves. Most values are read at the stage number, while `swellByWave` makes later or
 * earlier waves differ within it.
 */
#include <nlohmann/json.hpp>

#include "levels/curve.h"
#include "levels/generate.h"
#include "levels/plan.h"
#include "modes/defense/defense_data.h"

namespace ember {
namespace {

constexpr int kFamiliesInTurn = 2;

/// Enemies here never grow in level, so a stage is made harder by its numbers and by mini bosses in the lead.
TableNode Turn(const Json& curves, int stage, int wave, int turn, Rota& rota) {
    const auto value = [&](std::string_view curve) { return Curve(curves[curve]).At(stage); };
    const double swell = Curve(curves["swellByWave"]).At(wave);

    // The wave's mini bosses are dealt out to its turns, from the last one back.
    const int inWave = static_cast<int>(value("miniBossesInWave") * swell * swell);
    // The rounding down shares them out without losing one: with three turns and four mini bosses,
    // the turns get 1, 1 and 2. `swell` is squared above, so mini bosses react to the wave more
    // sharply than followers do.
    const int miniBosses = (inWave + turn) / kTurnsInWave;
    const int followers = Whole(value("followers") * swell);

    std::vector<std::string> leaders, troops;
    // The cap by the rota's size keeps a lone family from being listed twice.
    for (int i = 0; i < std::min(kFamiliesInTurn, rota.Size()); ++i) {
        const Family& family = rota.Next();
        troops.push_back(family.id);
        // A family without a mini boss leads with its regular enemy, in the same numbers.
        leaders.push_back(miniBosses > 0 && !family.miniBoss.empty() ? family.miniBoss : family.id);
    }
    return {{"mbDanDau", leaders},
            {"minDD", std::max(miniBosses, 1)},
            {"maxDD", std::max(miniBosses, 1)},
            {"enemySau", troops},
            {"minS", std::max(followers - 1, 0)},
            {"maxS", followers},
            {"exp", Whole(value("killExp"))}};
}

TableNode Stage(const Plan& plan, int stage) {
    const Json curves = plan.curves["defense"];
    const int known = std::min<int>(Curve(curves["families"]).Whole(stage), plan.families.size());
    Rota rota;
    // `Add` puts each at the front, so the family met last opens the stage.
    for (int i = 0; i < known; ++i) rota.Add(plan.families[i]);

    TableNode level{{"stageID", stage}};
    for (int wave = 1; wave <= kWavesInStage; ++wave) {
        TableNode turns;
        for (int turn = 0; turn < kTurnsInWave; ++turn) turns.push_back(Turn(curves, stage, wave, turn, rota));
        level["waves"].push_back({{"turns", turns}});
    }
    return level;
}

}  // namespace

void AddDefenseStages(const Plan& plan, TableFiles& files) {
    TableNode turrets;
    // The turret rows carry no stage number: row 0 belongs to stage 1, so they must be added in
    // order.
    for (int stage = 1; stage <= kDefenseStages; ++stage) {
        files[fmt::format("DefenseMode/Level{}.json", stage)] = TableText(Stage(plan, stage));

        const auto value = [&](std::string_view curve) { return Tidy(Curve(plan.curves["defense"][curve]).At(stage)); };
        turrets["simpleTurretData"].push_back({{"health", value("turretHealth")}, {"damage", value("turretDamage")}});
        turrets["mainTurretData"].push_back({{"health", value("mainTurretHealth")}, {"damage", 0}});
    }
    files["tables/turrets.json"] = TableText(turrets);
}

}  // namespace ember
