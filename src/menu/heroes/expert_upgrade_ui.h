#pragma once

#include "core/screen/widgets.h"

namespace ember {

/// Celebrates a new mastery level: its emblem lands, hovers until the player has seen it, and flies off.
class ExpertUpgradeUI final : public Component {
public:
    Ref<Skeleton> skeleAnim;
    Ref<Widget> ring;
    Ref<Text> levelTxt;
    Ref<ButtonVfx> btnOk;

    /// `level` counts from 1.
    void SetUp(int level);
    void Close();
};

ExpertUpgradeUI& AddExpertUpgradePopup(Host page);

}  // namespace ember
