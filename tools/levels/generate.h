#pragma once

#include "table_text/table_text.h"

namespace ember {

class Json;
struct Plan;
struct Tables;

/// Every file that follows from the curves and from the enemies, bosses and gear that the tables name.
TableFiles Generate(const Json& curves, const Tables& tables);

/// Reads a file outside the baked data.
Json ReadCurves(const std::string& path);

// The parts of `Generate`.

void AddCampaignLevels(const Plan& plan, TableFiles& files);
void AddDefenseStages(const Plan& plan, TableFiles& files);
/// What the campaign, the chests, the boss ladder and the defense stages pay.
void AddPrizes(const Plan& plan, TableFiles& files);
/// Experience, evolving and gear.
void AddProgressTables(const Plan& plan, TableFiles& files);

}  // namespace ember
