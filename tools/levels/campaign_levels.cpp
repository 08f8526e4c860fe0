/*
 * Builds the enemy table of each campaign level and files it under the level's number. One
 * `Campaign` takes the levels in ascending order, because its two rotas carry over who has been
 * met and who has waited longest. Within a level the shape decides the cast: mini bosses first,
 * then the regular families with one in the lead. Curves read at the level number, scaled by the
 * shape and by the enemies' weights, turn that cast into counts, strengths and experience.
 */
#include <nlohmann/json.hpp>

#include "core/tables/tables.h"
#include "levels/curve.h"
#include "levels/generate.h"
#include "levels/plan.h"

namespace ember {
namespace {

constexpr int kFewestAtOnce = 2;

/// Casts the levels one after another, since each depends on whom the player has met and how lately.
class Campaign {
public:
    explicit Campaign(const Plan& plan) : plan_(plan), curves_(plan.curves["campaign"]) {}

    // Call it once per level, from 1 upwards, since debuts and rotas move on with each call.
    // `level_` is set first because `Value` reads it.
    TableNode Level(int level) {
        level_ = level;
        const LevelShape& shape = plan_.ShapeOf(level);
        // Picked before the regulars, so a family making its debut here cannot also send its mini
        // boss.
        const std::vector<const Family*> captains = CastMiniBosses(shape);
        const std::vector<const Family*> families = CastRegulars(shape, captains);

        TableNode enemies;
        int regulars = 0;
        // The shares add up to 1: three families get 2/4, 1/4 and 1/4.
        for (const Family* family : families) {
            // The leading family has two shares of the level, the others one each.
            const double share = (family == families.front() ? 2.0 : 1.0) / static_cast<double>(families.size() + 1);
            const double weight = Weight(family->id);
            // With 40 regulars, a share of 1/2 and a weight of 2, 10 come, each worth double the
            // experience. The floor of 1 keeps a cast family from vanishing.
            const int count = std::max(Whole(Value("regulars") * shape.size * share / weight), 1);
            enemies.push_back(Entry(family->id, count, shape.strength, shape.strength * weight));
            regulars += count;
        }
        for (const Family* family : captains) {
            // The count is fixed at 1 here, so weight lowers the strength instead.
            const double strength = Value("miniBossStrength") * shape.strength / Weight(family->miniBoss);
            enemies.push_back(Entry(family->miniBoss, 1, strength, Value("miniBossWorth")));
        }
        if (shape.hasBoss) enemies.push_back(BossEntry());

        // The cap by `regulars` is applied last and beats the floor of two. An opening of 5 keeps
        // 4 to 5 in play, 2 keeps exactly 2, and 1 keeps 1.
        const int opening = std::min(std::max(Whole(Value("opening") * shape.opening), kFewestAtOnce), regulars);
        return {{"levelIndex", level},        {"isHasMiniBoss", !captains.empty()},
                {"isHasBoss", shape.hasBoss}, {"minInGame", std::max(opening - 1, std::min(kFewestAtOnce, opening))},
                {"maxInGame", opening},       {"enemies", enemies}};
    }

private:
    double Value(std::string_view curve) const { return Curve(curves_[curve]).At(level_); }
    /// How much more trouble this one is than its health and damage say.
    double Weight(const std::string& id) const { return curves_["weights"].Get(id, 1.0); }

    std::vector<const Family*> CastMiniBosses(const LevelShape& shape) {
        std::vector<const Family*> captains;
        for (int i = 0; i < shape.miniBosses; ++i) captains.push_back(&captains_.Next());
        return captains;
    }

    /// A newcomer leads its debut, and a mini boss brings its own kind.
    std::vector<const Family*> CastRegulars(const LevelShape& shape, const std::vector<const Family*>& captains) {
        const Family* leader = captains.empty() ? nullptr : captains.front();
        if (shape.isDebut && regulars_.Size() < std::ssize(plan_.families)) {
            // Families join in the plan's order, so the number already met is the index of the
            // next newcomer.
            leader = &plan_.families[regulars_.Size()];
            regulars_.Add(*leader);
            if (!leader->miniBoss.empty()) captains_.Add(*leader);
        }

        std::vector<const Family*> cast;
        const auto suits = [&](const Family& family) {
            // The leader takes the first place whatever troops the shape asks for.
            if (cast.empty() && leader) return &family == leader;
            return shape.troops == Troops::Any || family.fightsFromAfar == (shape.troops == Troops::Far);
        };
        for (int i = 0; i < shape.families; ++i) {
            const Family* family = &regulars_.Next(suits);
            // With fewer fitting families than places, the rota repeats itself. Repeats are
            // dropped, so the cast can be shorter than the shape says.
            if (std::ranges::count(cast, family) == 0) cast.push_back(family);
        }
        return cast;
    }

    TableNode Entry(const std::string& id, int count, double strength, double worth) const {
        // Solves strength = 1 + addHP * (level - 1) for the level: a strength of 3 with `addHP` at
        // 0.5 gives 5. Strengths below 1 stay at level 1.
        const double growth = (Value("strength") * strength - 1) / plan_.tables.enemyData.addHP;
        return {{"Id", id},
                {"count", count},
                {"exp", Whole(Value("killExp") * worth)},
                {"levelEnemy", 1 + std::max(Whole(growth), 0)}};
    }

    // Unlike the others, a boss gets its health and damage outright, and its weight lowers the
    // damage alone.
    TableNode BossEntry() const {
        const std::string id = BossOfStage((level_ - 1) / kLevelsPerStage, plan_.tables);
        return {{"Id", id},
                {"count", 1},
                {"exp", Whole(Value("killExp") * Value("bossWorth"))},
                {"damage", Tidy(Value("strength") * Value("bossDamage") / Weight(id))},
                {"health", Tidy(Value("strength") * Value("bossHealth"))}};
    }

    const Plan& plan_;
    const Json curves_;
    Rota regulars_, captains_;
    int level_ = 0;
};

}  // namespace

void AddCampaignLevels(const Plan& plan, TableFiles& files) {
    Campaign campaign(plan);
    for (int level = 1; level <= kLastLevel; ++level)
        files[fmt::format("Campaign/Level{}.json", level)] = TableText(campaign.Level(level));
}

}  // namespace ember
