#pragma once

#include "battle/fighter/game_mode.h"
#include "engine/scene/component.h"

namespace ember {

class LandView;

/// Sets the field up for each fight: its stage's land or one chosen at random, the camera's size, the side walls and
/// the defense gates.
class BackGroundController final : public Component {
public:
    static inline Ref<BackGroundController> ins;

    Ref<LandView> land;
    Ref<Object> leftWall, rightWall;
    Ref<Object> gate1, gate2;

    void OnStart();

private:
    void OnLoadNewGame(GameMode mode);
};

}  // namespace ember
