/*
 * Builds trial scenes from their command words, taps one key, lets the world run and checks what
 * came of it: an animation's name, a bone's position, a line's length or the text on stderr. One
 * helper does these steps, and the world it works on lasts for the whole test, so a later run
 * carries on from where the last one ended.
 */
#include "workbench/scenes.h"

#include <gmock/gmock.h>

#include "engine/base/fatal.h"
#include "engine/platform/input.h"
#include "workbench/trials.h"

namespace ember {
namespace {

using testing::HasSubstr;

struct Workbench : testing::Test {
    World world;

    /// Opens the scene, taps the key, and returns the scene's own object that many seconds later.
    Object& Try(const std::vector<std::string>& words, Key key, float seconds) {
        BuildTrialScene(words);
        world.Step();
        world.Use<Input>().PressKey(key);
        world.Use<Input>().ReleaseKey(key);
        world.Run(seconds);
        // Takes the last root, so a scene must add its own object after its others.
        return *world.Roots().back();
    }
};

TEST_F(Workbench, FiguresPlayAndHoldTheirBone) {
    EXPECT_EQ(Try({"skeleton", "heroes/yi/yi", "idle", "run", "loop"}, Key::S, 2).Get<Skeleton>().CurrentName(1),
              "run");

    const auto& aimer = Try({"target", "heroes/yi/yi", "tip", "idle", "run", "3", "1"}, Key::A, 0.5f).Get<Skeleton>();
    EXPECT_LT(Distance(aimer.BoneWorldPosition(aimer.FindBone("tip")), {3, 1}), 0.01f);
}

TEST_F(Workbench, TheLaserGrowsAndGoesOut) {
    const auto& line = Try({"laser"}, Key::A, 0.5f).Get<LineRenderer>();
    EXPECT_TRUE(line.Enabled());
    EXPECT_FLOAT_EQ(line.to.x - line.from.x, 10);
    // With the half second above, 1.5 s have now passed since the tap.
    world.Run(1);
    EXPECT_FALSE(line.Enabled());
}

TEST_F(Workbench, PathsAndTheMoveControlLog) {
    testing::internal::CaptureStderr();
    Try({"path", "0"}, Key::S, 4.5f);
    Try({"move"}, Key::Left, 0.1f);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("MN"), HasSubstr("path 0 ends"), HasSubstr("Down\nup")));
    EXPECT_THROW(BuildTrialScene({"path", "99"}), FatalError);
}

}  // namespace
}  // namespace ember
