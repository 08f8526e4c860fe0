#include "modes/boss/boss_mode.h"

#include "modes/boss/boss_mode_controller.h"
#include "modes/boss/boss_mode_ui_manager.h"
#include "modes/boss/boss_selection_manager.h"

namespace ember {

void BuildBossMode(Object& root) {
    root.Add<BossModeController>();
    root.AddChild("results").Add<BossModeUIManager>();
}

void BuildBossSelection(Object& page) { page.Add<BossSelectionManager>(); }

}  // namespace ember
