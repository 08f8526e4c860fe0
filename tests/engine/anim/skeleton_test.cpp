/*
 * Runs a small rig through a skeleton one world step at a time and checks what its listeners hear
 * and where its bones end up. Callbacks and the Striker on the fist write to one shared log, so
 * the order of starts, events, hits and ends can be compared as a list. Heard empties that log, so
 * each check covers what happened since the last one. A step is 1/60 second, which makes the
 * half-second punch 30 steps long.
 */
#include "engine/anim/skeleton.h"

#include <gmock/gmock.h>

#include "engine/anim/read/rig_reader.h"
#include "engine/base/fatal.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hundred rig units make one world unit, and a keyed x replaces the bone's own: the hand rests
// at 50, or 0.5, and punch takes it to 500, or 5.
constexpr std::string_view kRig = R"({
  "bones": {"hand": {"at": [50, 100]}, "flag": {}, "target": {},
            "gun": {"looksAt": "target"}, "muzzle": {"parent": "gun", "at": [100, 0]}},
  "boxes": {"fist": {"bone": "hand", "size": [40, 40]}},
  "animations": {
    "punch": {"blend": 0, "boxes": {"fist": [0.2, 0.3]},
              "keys": [{"t": 0, "hand.x": 0}, {"t": 0.2, "event": "attack"},
                       {"t": 0.5, "hand.x": 500, "ease": "linear", "event": "call"}]},
    "flurry": {"duration": 0.5, "keys": [{"t": 0}], "boxes": {"fist": [[0.1, 0.2], [0.2, 0.3]]}},
    "idle": {"duration": 0.25, "keys": [{"t": 0, "hand.x": -100, "flag.x": 100, "event": "breathe"}]},
    "wave": {"blend": 0, "keys": [{"t": 0, "flag.x": 300}]}
  }
})";

struct Striker : Component {
    explicit Striker(std::vector<std::string>& into) : log(into) {}
    void OnTriggerEnter(Collider&) override { log.push_back("hit"); }
    std::vector<std::string>& log;
};

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        skeleton.SetRig(rig);
        Listen(skeleton);
    }

    void Listen(Component& owner) {
        skeleton.Listen(owner, {[this](TrackEntry& entry) { log.push_back("start " + entry.Name()); },
                                [this](TrackEntry&, const std::string& event) { log.push_back(event); },
                                [this](TrackEntry& entry) { log.push_back("end " + entry.Name()); }});
    }

    /// Binds the fist, and puts a target all around it.
    Collider& Arm() {
        Object& fist = skeleton.object.AddChild("fist");
        // The shape is left empty, since the rig's box supplies the size once the fist is bound.
        // The target covers the hand's whole path, so whether a hit is heard depends on when the
        // box is on and not on reach.
        auto& collider = fist.Add<Collider>(Collider::Trigger, Shape{}, 1, 2);
        fist.Add<Striker>(log);
        skeleton.BindBox("fist", fist);
        Instantiate("target").Add<Collider>(Collider::Trigger, Shape::Box({30, 30}), 2);
        return collider;
    }

    std::vector<std::string> Heard() { return std::exchange(log, {}); }
    float X(std::string_view bone) { return skeleton.BonePosition(skeleton.FindBone(bone)).x; }

    void Steps(int count) {
        while (count-- > 0) world.Step();
    }

    const Rig rig = ReadRig("test", Json::Parse(kRig, "test"));
    std::vector<std::string> log;
    // Declared after the log, so that the log outlives the Strikers in this world, which hold a
    // reference to it.
    World world;
    Skeleton& skeleton = Instantiate("fighter").Add<Skeleton>();
};

TEST_F(SkeletonTest, StartsAtOnceAndCompletesOnceOnItsLastStep) {
    skeleton.SetAnimation(2, "punch", false);
    EXPECT_THAT(Heard(), ElementsAre("start punch"));
    Steps(29);
    EXPECT_THAT(Heard(), ElementsAre("attack"));
    // The 30th step reaches 0.5 seconds. An event on the very last moment is still heard, and
    // comes before the end.
    Steps(1);
    EXPECT_THAT(Heard(), ElementsAre("call", "end punch"));
    Steps(60);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FLOAT_EQ(X("hand"), 5);
}

TEST_F(SkeletonTest, TimeScalesMultiplyAndNoSpeedSkipsAnEventOrALoop) {
    skeleton.timeScale = 2;
    skeleton.stateTimeScale = 3;
    skeleton.SetAnimation(0, "punch", true).timeScale = 12.5f;
    // The scales multiply to 2 * 3 * 12.5 = 75, so one step covers 1.25 seconds: two full loops of
    // 0.5, and then half of a third, which passes the attack at 0.2.
    Steps(1);
    EXPECT_THAT(Heard(),
                ElementsAre("start punch", "attack", "call", "end punch", "attack", "call", "end punch", "attack"));
    skeleton.timeScale = 0;
    Steps(10);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SkeletonTest, AReplacedEntrySaysNoMoreButOutlivesItsOwnCallback) {
    TrackEntry& punch = skeleton.SetAnimation(0, "punch", false);
    punch.timeScale = 100;
    punch.onEvent = [this](TrackEntry& entry, const std::string&) {
        skeleton.SetAnimation(0, "wave", false);
        skeleton.SetAnimation(3, "idle", false);
        log.push_back("still " + entry.Name());
    };
    Steps(1);
    // The entry's own callback replaces the entry before the skeleton's listener hears of the
    // attack, so no attack is logged. The entry must stay readable until the callback returns.
    EXPECT_THAT(Heard(), ElementsAre("start punch", "start wave", "start idle", "still punch"));

    skeleton.ClearTracks();
    skeleton.SetAnimation(0, "punch", false);  // In an entry that is reused, and must have lost its callback.
    Steps(29);
    // Cleared one step before the end, so neither the call nor the end is heard.
    skeleton.ClearTrack(0);
    Steps(60);
    EXPECT_THAT(Heard(), ElementsAre("start punch", "attack"));
}

TEST_F(SkeletonTest, ACallbackMayHideItsOwner) {
    TrackEntry& punch = skeleton.SetAnimation(0, "punch", true);
    punch.timeScale = 100;
    // At this speed one step would cover more than three loops, but hiding the owner at the first
    // end stops the rest.
    punch.onComplete = [this](TrackEntry&) { skeleton.object.Hide(); };
    Steps(5);
    EXPECT_THAT(Heard(), ElementsAre("start punch", "attack", "call", "end punch"));
}

TEST_F(SkeletonTest, AnOwnerHasOneListenerWhichEndsWithIt) {
    skeleton.StopListening(skeleton);
    auto& owner = Instantiate("driver").Add<Striker>(log);
    Listen(owner);
    // The second call takes the place of the first, or each entry would be logged twice.
    Listen(owner);
    skeleton.SetAnimation(0, "punch", false);
    owner.object.Destroy();
    Steps(60);
    EXPECT_THAT(Heard(), ElementsAre("start punch"));
}

TEST_F(SkeletonTest, TracksLayerUpwardAndAnEmptySkeletonHoldsItsPoseUntilReset) {
    // Set first but on the higher track, so the flag follows wave to 3 and not idle to 1. The hand
    // is keyed by idle alone and goes to -1.
    skeleton.SetAnimation(4, "wave", true);
    skeleton.SetAnimation(1, "idle", true);
    Steps(10);
    EXPECT_FLOAT_EQ(X("hand"), -1);
    EXPECT_FLOAT_EQ(X("flag"), 3);

    skeleton.ClearTracks();
    // Resetting the slots leaves the bones where they are. The hand returns to 0.5 after the bones
    // are reset as well.
    skeleton.SetSlotsToSetupPose();
    Steps(10);
    EXPECT_FLOAT_EQ(X("hand"), -1);
    skeleton.SetBonesToSetupPose();
    Steps(10);
    EXPECT_FLOAT_EQ(X("hand"), 0.5f);
}

TEST_F(SkeletonTest, AChangeBlendsOnScreenWithoutDelayingEvents) {
    skeleton.SetAnimation(0, "punch", false);
    Steps(40);
    log.clear();
    skeleton.SetAnimation(0, "idle", false);
    Steps(1);
    EXPECT_THAT(Heard(), ElementsAre("start idle", "breathe"));
    // The hand is still on its way from 5 to -1, although the new animation's event has already
    // been heard. The blend is over by the seventh step.
    EXPECT_GT(X("hand"), 3);
    Steps(6);
    EXPECT_FLOAT_EQ(X("hand"), -1);
}

TEST_F(SkeletonTest, ABoxStrikesAfterItsEventAtAnySpeedAndIsOffOtherwise) {
    const Collider& fist = Arm();
    // At 22 one step covers about 0.37 seconds and jumps over the whole window from 0.2 to 0.3.
    // The hit must still come, after the attack and before the call of the next step.
    for (const float speed : {1.f, 22.f}) {
        skeleton.SetAnimation(0, "punch", false).timeScale = speed;
        Steps(40);
        EXPECT_THAT(Heard(), ElementsAre("start punch", "attack", "hit", "call", "end punch")) << speed;
        EXPECT_FALSE(fist.Enabled());
    }

    skeleton.SetAnimation(0, "flurry", false);
    Steps(15);
    // The two windows meet at 0.2, yet each gives its own hit, so the box has to let go of the
    // target in between.
    EXPECT_THAT(Heard(), ElementsAre("start flurry", "hit", "hit"));
    skeleton.ClearTrack(0);
    Steps(1);
    EXPECT_FALSE(fist.Enabled());
}

TEST_F(SkeletonTest, BoxesAndPointsFollowTheirBonesThroughScaleAndFacing) {
    const Collider& fist = Arm();
    const Object& hand = skeleton.AddPoint("hand");
    skeleton.scale = 2;
    skeleton.facesLeft = true;
    skeleton.SetAnimation(0, "punch", false);
    Steps(15);
    // After 0.25 seconds the hand is halfway to 500, at 2.5 units. Scale 2 and facing left make
    // that -5, and the height of 100 becomes 2. The 40-unit box grows to 0.8 in the same way.
    EXPECT_LT(Distance(hand.Position(), {-5, 2}), 1e-3f);
    EXPECT_LT(Distance(fist.Bounds().Center(), {-5, 2}), 1e-3f);
    EXPECT_NEAR(fist.shape.size.x, 0.8f, 1e-4f);
}

TEST_F(SkeletonTest, APlacedBoneSteersWhatLooksAtIt) {
    skeleton.object.SetPosition({10, 0});
    skeleton.object.SetScaleX(-1);
    // The target is placed in world coordinates from this callback, so the gun can still turn to
    // it in the same step.
    skeleton.onPlaceBones = [this] { skeleton.PlaceBone(skeleton.FindBone("target"), {13, 4}); };
    Steps(1);
    // From (10, 0) to (13, 4) is 5 units in the direction (0.6, 0.8), and the muzzle sits 1 unit
    // along it, in spite of the mirrored object.
    EXPECT_LT(Distance(skeleton.BoneWorldPosition(skeleton.FindBone("muzzle")), {10.6f, 0.8f}), 1e-3f);
}

TEST_F(SkeletonTest, UnknownNamesAreFatal) {
    EXPECT_THROW(skeleton.SetAnimation(0, "dance", true), FatalError);
    // The track count is the first number past the last track. The animation exists, so the track
    // alone is at fault.
    EXPECT_THROW(skeleton.SetAnimation(kTrackCount, "idle", true), FatalError);
    EXPECT_THROW(skeleton.SetSkin("green"), FatalError);
    EXPECT_THROW(skeleton.FindBone("tail"), FatalError);
}

}  // namespace
}  // namespace ember
