#pragma once

#include "engine/scene/component.h"

namespace ember {

class ResultPanel;

/// Shows boss mode's victory or defeat panel when the fight ends. Its object is their canvas.
class BossModeUIManager final : public Component {
public:
    BossModeUIManager();

    void OnCreate() override;

private:
    Ref<ResultPanel> winUI_, loseUI_;
};

}  // namespace ember
