#pragma once

#include <string>

#include "battle/enemy/enemy_marks.h"
#include "engine/scene/component.h"

namespace ember {

class Effect;

/// The three-stack mark that Ekko's hits and Vayne's arrows leave under an enemy. The enemy's marks count the stacks
/// and burst it; this only shows the stack it has reached, from the effects `stack1` to `stack3` of its kit's file.
class Ekko_DauAn final : public Component, public IStackedMark {
public:
    explicit Ekko_DauAn(std::string effectFile);

    void SetUp(int index) override;

private:
    std::string effectFile_;
    Ref<Effect> look_;
};

/// The marks of Ekko and Vayne, for the kits that leave them.
void RegisterStackedMarks();

}  // namespace ember
