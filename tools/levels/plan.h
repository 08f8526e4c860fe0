#pragma once

#include "engine/base/json.h"
#include "levels/cast.h"

namespace ember {

EMBER_ENUM(Troops, Any, Near, Far)

/// What kind of fight a level is. The factors apply to the campaign's curves.
struct LevelShape {
    double size = 1;      ///< On the number of regular enemies.
    double opening = 1;   ///< On how many of them come at once at the start.
    double strength = 1;  ///< On their health and damage.
    double pay = 1;
    int families = 3;
    Troops troops = Troops::Any;
    int miniBosses = 0;
    bool isDebut = false;  ///< It brings in the next family.
    bool hasBoss = false;
};

/// What every generated file is made from.
struct Plan {
    Plan(Json curves, const Tables& tables);

    const LevelShape& ShapeOf(int level) const { return shapes_.at(level - 1); }

    Json curves;
    const Tables& tables;
    std::vector<Family> families;

private:
    std::vector<LevelShape> shapes_;
};

}  // namespace ember
