/*
 * Plays small keyed clips on a root with one child and checks the child's place, its visibility
 * and the events heard. The listeners add a letter to log, t for tick and e for end, so one string
 * shows both the number and the order of events.
 */
#include "engine/anim/clip.h"

#include "engine/anim/clip_player.h"
#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/ui/widget.h"

namespace ember {
namespace {

class ClipTest : public testing::Test {
protected:
    ClipTest() {
        player.On("tick", [this] { log += 't'; }).On("end", [this] { log += 'e'; });
    }

    const ClipSet clips = Json::Parse(R"({
        "slide": {"length": 2, "tracks": {"arm": {"x": [0, 10], "shown": [0.5, 1.5]}}, "events": {"end": 2, "tick": 0}},
        "pulse": {"length": 0.1, "loop": true, "events": {"tick": [0, 0.05], "end": 0.1}}})",
                                      "test")
                              .As<ClipSet>();
    // Declared after the clips and before the root, since members are built in this order and each
    // is needed by a later one.
    World world;
    Object& root = Instantiate("root", [](Object& object) { object.AddChild("arm"); });
    ClipPlayer& player = root.Add<ClipPlayer>(clips, "slide");
    std::string log;
};

TEST_F(ClipTest, PlaysOnceAndAgainWhenShown) {
    const Object& arm = *root.FindChild("arm");
    EXPECT_FALSE(arm.ActiveSelf());
    world.Run(1);
    EXPECT_NEAR(arm.LocalPosition().x, 5, 0.01f);
    EXPECT_TRUE(arm.ActiveSelf());
    world.Run(2);
    EXPECT_EQ(arm.LocalPosition().x, 10);
    // The tick at time 0 is heard although the listeners were added after the player was given its
    // clip.
    EXPECT_EQ(log, "te");
    EXPECT_FALSE(player.IsPlaying());

    root.Hide();
    root.Show();
    EXPECT_EQ(arm.LocalPosition().x, 0);
}

TEST_F(ClipTest, AtSpeedZeroItStaysWhereItWasSampled) {
    player.speed = 0;
    // The start is a fraction of the length: 0.3 of the way from 0 to 10 is 3.
    player.Play("slide", 0.3f);
    world.Run(1);
    EXPECT_FLOAT_EQ(root.FindChild("arm")->LocalPosition().x, 3);
    EXPECT_THROW(player.Play("missing"), FatalError);
}

TEST_F(ClipTest, NoEventIsSkippedAtSpeedUntilAListenerReplacesTheClip) {
    player.speed = 13;
    player.Play("pulse");
    world.Step();
    // One step of 1/60 second at speed 13 covers about 0.217 seconds, or two loops of 0.1 and a
    // little more: t t e, t t e, t.
    EXPECT_EQ(log, "ttettet");

    log.clear();
    player.On("end", [this] { player.Play("slide", 0.5f); });
    world.Step();
    // The first end listener still logs its e, so On adds to the listeners. The rest of the step
    // is dropped, and slide stays at exactly half.
    EXPECT_EQ(log, "te");
    EXPECT_FLOAT_EQ(root.FindChild("arm")->LocalPosition().x, 5);
}

TEST_F(ClipTest, AWidgetKeepsItsKeyedPlaceWhenLaidOutAgain) {
    Widget& arm = root.FindChild("arm")->Add<Widget>();
    player.Play("slide", 0.5f);
    arm.Hide();
    arm.Show();
    EXPECT_FLOAT_EQ(arm.object.LocalPosition().x, 5);
}

TEST(ShippedClips, AllLoad) {
    for (const std::string& file : ListAssets("", kClipsSuffix))
        EXPECT_NO_THROW(Json::Load(file).As<ClipSet>()) << file;
}

}  // namespace
}  // namespace ember
