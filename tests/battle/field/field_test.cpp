#include <gtest/gtest.h>

#include "battle/field/back_ground_controller.h"
#include "battle/hero/get_input.h"
#include "battle/hero/player_manager.h"
#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

struct Field : testing::Test {
    Playtest game;

    static Object& Hero() { return PlayerManager::ins->p->object; }
    static float CameraX() { return Camera::main->object.Position().x; }

    void LoadDefense() {
        game.Step();
        PostEvent<EventID::OnLoadNewDefenseMode>(1);
    }
    void LoadTrial() {
        game.Step();
        PostEvent<EventID::OnTryGame>(GameManager::ins->HeroIn(HeroEquipState::MainHero)->type);
    }
    void PlaceHero(float x) {
        Hero().SetX(x);
        game.Wait(1.5f);
    }
};

TEST_F(Field, EachLoadSetsItsOwnMeasuresAndTheCameraStopsAtTheirEdge) {
    LoadDefense();
    PlaceHero(-16);
    EXPECT_FLOAT_EQ(CameraX(), -7.4f);
    EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 5.4f);
    EXPECT_FLOAT_EQ(Resolution::Ins->maxSizeX, 16.5f);
    EXPECT_TRUE(BackGroundController::ins->gate1->IsActive());

    LoadTrial();
    PlaceHero(10);
    EXPECT_FLOAT_EQ(CameraX(), 6.5f);
    EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 3.6f);
    EXPECT_FALSE(BackGroundController::ins->gate1->IsActive());
    EXPECT_NEAR(Hero().Position().y, Resolution::Ins->groundY, 0.05f);

    PostEvent<EventID::OnChangeCameraFollow>(false);
    PlaceHero(0);
    EXPECT_FLOAT_EQ(CameraX(), 6.5f);
}

TEST_F(Field, TheDefensePanHoldsTheHeroUntilItIsBack) {
    LoadDefense();
    PostEvent<EventID::ViewDenfenseMode>();
    game.Wait(0.55f);
    EXPECT_FLOAT_EQ(CameraX(), 7.3f);
    game.Wait(0.95f);
    EXPECT_FLOAT_EQ(CameraX(), -7.3f);
    EXPECT_FALSE(Hero().Get<GetInput>().Enabled());

    game.Wait(0.55f);
    EXPECT_TRUE(Hero().Get<GetInput>().Enabled());
    PlaceHero(2);
    EXPECT_NEAR(CameraX(), 2, 0.01f);
}

TEST_F(Field, APanCutShortDoesNotReachTheNextFight) {
    LoadDefense();
    PostEvent<EventID::ViewDenfenseMode>();
    game.Wait(0.5f);
    LoadTrial();
    game.Wait(0.9f);
    EXPECT_NEAR(CameraX(), 0, 0.05f);
}

}  // namespace
}  // namespace ember
