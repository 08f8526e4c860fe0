/*
 * Walks the evolve table with a cursor that only advances, passing over blank and already read
 * rigs within a call and stopping after one load.
 */
#include "menu/shell/rig_warmer.h"

#include "core/tables/data_config.h"
#include "engine/anim/rig.h"

namespace ember {

void RigWarmer::Update() {
    if (settling_ > 0 && --settling_ > 0) return;
    const std::vector<HeroEvolveInfor>& heroes = DataConfig::Ins->evolveData.infors;
    while (next_ < heroes.size()) {
        const std::string& rig = heroes[next_++].skeleton;
        if (rig.empty() || Rig::IsRead(rig)) continue;
        Rig::Get(rig);
        return;
    }
}

}  // namespace ember
