#pragma once

#include "engine/scene/component.h"

namespace ember {

class ShowBossUI;

/// Boss mode's page of the menu. It deals the two slots' cards one after the other, and takes them back the same way.
class BossSelectionManager final : public Component {
public:
    BossSelectionManager();

    /// The page's way back: `backMainPage` runs once both cards are gone.
    void Hide(Action backMainPage);

    void OnEnable() override;
    void OnDisable() override { CancelTimers(); }

private:
    Ref<ShowBossUI> leftBoss_, rightBoss_;
    Tween closing_;
};

}  // namespace ember
