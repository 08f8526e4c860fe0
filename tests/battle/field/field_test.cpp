/*
 * Loads fights by posting the game's own events, moves the hero or lets time pass, and reads back
 * where the camera stands. The camera, the field's measures and the background are reached through
 * static pointers, so a second load in the same game must replace what the first one set. Several
 * tests cut the opening pan at a chosen moment and rely on its timetable, which the pan test pins
 * down. The last test counts atlas loads and draw calls in a crowded fight.
 */
#include "battle/field/back_ground_controller.h"
#include "battle/hero/get_input.h"
#include "core/events/event_bus.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"
#include "modes/defense/defense_mode_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

struct Field : GameTest {
    static float CameraX() { return Camera::main->object.Position().x; }

    void LoadDefense() {
        game.Step();
        DefenseModeController::ins->CacheEnemyDefenseMode(0);
        PostEvent<EventID::OnLoadNewDefenseMode>(1);
        DefenseModeController::ins->StopSpawn();  // Or the mode would ask for a pan of its own.
    }
    void LoadTrial() {
        game.Step();
        PostEvent<EventID::OnTryGame>(HeroType::MasterYin);
    }
    // The wait lets the camera settle, so that a check reads where it comes to rest and not a
    // point on its way.
    void PlaceHero(float x) {
        Hero().object.SetX(x);
        game.Wait(1.5f);
    }
};

TEST_F(Field, EachLoadSetsItsOwnMeasuresAndTheCameraStopsAtTheirEdge) {
    LoadDefense();
    PlaceHero(-16);
    EXPECT_FLOAT_EQ(CameraX(), -8.3f);  // The gate stays in the picture, with the hero who guards it.
    EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 5.4f);
    EXPECT_FLOAT_EQ(Resolution::Ins->maxSizeX, 16.5f);
    EXPECT_TRUE(BackGroundController::ins->gate1->IsActive());

    LoadTrial();
    PlaceHero(10);
    EXPECT_FLOAT_EQ(CameraX(), 6.5f);
    EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 3.6f);
    EXPECT_FALSE(BackGroundController::ins->gate1->IsActive());
    EXPECT_NEAR(Hero().object.Position().y, Resolution::Ins->groundY, 0.05f);

    // The hero goes to the middle, where a following camera would leave the edge; an unchanged 6.5
    // shows that it no longer follows.
    PostEvent<EventID::OnChangeCameraFollow>(false);
    PlaceHero(0);
    EXPECT_FLOAT_EQ(CameraX(), 6.5f);
}

// Builds its own game for each shape instead of using the fixture, because the screen size is
// given when the game is made.
TEST(FieldAtEveryShape, TheCameraFollowsAHeroToEitherEndOfTheField) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Playtest game({.width = width, .height = height});
        for (const char* fight : {"fight arena", "fight defense 1"}) {
            RunScript(game, fight);
            game.Wait(3);  // Past the defense's opening pan.
            // As wide a field as at 16:9, so that no shooter stands out of the picture at 4:3.
            const float size = fight == std::string_view("fight arena") ? 3.6f : 5.4f;
            // For the arena's 3.6, the 4:3 screen alone would give 4.8, so the 16:9 width of 6.4
            // counts; at 1680x720 the screen's own 8.4 is the larger.
            EXPECT_NEAR(Camera::main->HalfSize().x, std::max(size * 16 / 9, size * width / height), 0.01f) << fight;
            const float end = Resolution::Ins->maxSizeX;
            for (const float x : {-end, end}) {
                PlayerManager::ins->p->object.SetX(x);
                game.Wait(1.5f);
                // The point takes the camera's own height, so only the horizontal reach is tested.
                EXPECT_TRUE(Camera::main->Sees({x, Camera::main->object.Position().y}, -1)) << fight << " at " << x;
            }
        }
    }
}

TEST_F(Field, TheDefensePanHoldsTheHeroUntilItIsBack) {
    LoadDefense();
    PostEvent<EventID::ViewDenfenseMode>();
    // Counted from the event, the camera is at one end after 0.55 s and at the other after 1.5 s,
    // and the hero has input again by 2.05 s.
    game.Wait(0.55f);
    EXPECT_FLOAT_EQ(CameraX(), 7.3f);
    game.Wait(0.95f);
    EXPECT_FLOAT_EQ(CameraX(), -7.3f);
    EXPECT_FALSE(Hero().object.Get<GetInput>().Enabled());

    game.Wait(0.55f);
    EXPECT_TRUE(Hero().object.Get<GetInput>().Enabled());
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

// The last check comes 2.1 s after the pan began, when an uncut one would be over. Still standing
// at 7.3 means the camera neither went on nor went back to the hero.
TEST_F(Field, LeavingOrFallingStopsThePanWhereItIs) {
    const Action cuts[] = {[] { PostEvent<EventID::OnShowMainMenu>(); }, [] { PostEvent<EventID::OnHeroDead>(); }};
    for (const Action& cut : cuts) {
        EnterArena();
        PostEvent<EventID::ViewDenfenseMode>();
        game.Wait(0.5f);
        Hero().Dead();
        cut();
        game.Wait(1.6f);
        EXPECT_FLOAT_EQ(CameraX(), 7.3f);
    }
}

TEST_F(Field, ASwapEndsThePanAndTheLeavingHeroStaysWithoutInput) {
    // The first moment falls before the pan's first stop, the second after its far stop but before
    // it gives the input back.
    for (const float moment : {0.3f, 1.7f}) {
        SCOPED_TRACE(moment);
        EnterArena(HeroType::MasterYin, HeroType::Lena);
        // Taken before the swap, since Hero() answers with the newcomer afterwards.
        const Player& leaving = Hero();
        PostEvent<EventID::ViewDenfenseMode>();
        game.Wait(moment);
        game.Tap("swapBtn");
        game.Until(EventID::OnSwapHero, 1);
        game.Wait(0.7f);
        EXPECT_FALSE(leaving.input->Enabled());
        EXPECT_TRUE(Hero().input->Enabled());
        EXPECT_NEAR(CameraX(), 0, 0.05f);
    }
}

TEST_F(Field, ABusyFightLoadsNoAtlasAndStaysWithinItsDrawCalls) {
    EnterArena();
    MakeTough(Hero());
    for (int i = 0; i < 30; ++i) MakeTough(Spawn(std::array{"E1", "E18", "E19"}[i % 3], i * 0.4f - 6));
    // This frame's figures are dropped: it lets the atlases of the standing crowd load before the
    // counted frames begin.
    game.Draw();

    for (const char* button : {"A", "Q", "W", "E", "R", "Up"}) {
        game.Press(button);
        for (int frame = 0; frame < 3; ++frame) {
            game.Wait(0.25f);
            const FrameStats stats = game.Draw();
            EXPECT_EQ(stats.atlasLoads, 0) << button;
            EXPECT_LE(stats.drawCalls, 30) << button;
        }
        game.Release(button);
    }
}

}  // namespace
}  // namespace ember
