/*
 * Reads rigs from JSON, poses them at chosen times and compares bone angles and positions with
 * values worked out by hand. Humanoid turns a few fields into a rig built on the shared body, and
 * BoneAt samples one bone of it. The remaining tests draw each shipped rig and check that faulty
 * fields are reported by file and place.
 */
#include <gmock/gmock.h>

#include "engine/anim/figure.h"
#include "engine/anim/figure_painter.h"
#include "engine/anim/read/rig_reader.h"
#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

// The fields are the inside of a JSON object without its braces. They follow a comma, so they must
// not be empty.
Rig Humanoid(const std::string& fields) {
    return ReadRig("test", Json::Parse(R"({"extends": "bodies/humanoid", )" + fields + "}", "test.rig.json"));
}

// A new figure is made for each sample, so a result does not depend on what was sampled before.
Affine BoneAt(const Rig& rig, std::string_view animation, float time, std::string_view bone) {
    Figure figure(rig);
    figure.Hold(rig.GetAnimation(animation), time);
    return figure.Bones()[rig.BoneIndex(bone)];
}

class FiniteCheck final : public Painter {
public:
    bool finite = true;

    void DrawTriangles(const Picture*, std::span<const Vertex> vertices, std::span<const uint16_t>,
                       const Paint&) override {
        // A NaN or an infinity in one term makes the whole sum not finite, so a single check
        // covers all three.
        for (const Vertex& v : vertices) finite &= std::isfinite(v.position.x + v.position.y + v.color.a);
    }
    void DrawText(std::string_view, const TextStyle&, const Affine&) override {}
};

TEST(Rig, EveryShippedRigLoadsAndDraws) {
    constexpr std::string_view kSuffix = ".rig.json";
    const std::vector<std::string> files = ListAssets("", kSuffix);
    // Without this, an empty list would pass with nothing tested.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const Rig& rig = Rig::Get(file.substr(0, file.size() - kSuffix.size()));
        Figure figure(rig);
        for (const Animation& animation : rig.animations) {
            FiniteCheck painter;
            figure.Hold(animation, animation.duration / 2);
            DrawFigure(painter, figure, {});
            EXPECT_TRUE(painter.finite) << file << ": " << animation.name;
        }
    }
}

TEST(Rig, SharedAnimationsGoThroughTheRigsOwnPoses) {
    const Rig rig = Humanoid(R"(
        "poses": {"stance": {"blade": 70}, "proud": {"base": "stance", "+blade": 20}},
        "animations": {"proud": {"base": "idle", "swap": {"stance": "proud"}, "with": {"+blade": 5}}})");
    // The shared idle uses the stance pose, here with the blade at 70. In proud, the swap puts in
    // 70 + 20 = 90, and the animation's own +5 makes 95.
    EXPECT_NEAR(AngleOf(BoneAt(rig, "idle", 0, "blade").x), 70, 0.01f);
    EXPECT_NEAR(AngleOf(BoneAt(rig, "proud", 0, "blade").x), 95, 0.01f);
}

TEST(Rig, WindupAndSpeedMoveKeysEventsAndBoxesTogether) {
    const Rig rig = Humanoid(R"(
        "boxes": {"axe": {"radius": 10}},
        "animations": {
          "chop": {"release": 0.1, "strike": [0.2, 0.4],
                   "keys": [{"t": 0, "hip.x": 0}, {"t": 0.2, "hip.x": 9, "event": "attack"}, {"t": 0.5, "hip.x": 0}]},
          "slow": {"base": "chop", "windup": 1, "speed": 2, "box": "axe", "rename": {"attack": "atk"},
                   "events": {"move": 0.05}}})");
    // The windup stretches the time before the release from 0.1 to 1 second, and the speed halves
    // the 0.4 after it to 0.2, so 0.5 becomes 1.2. The attack at 0.2 lies 0.1 after the release
    // and lands at 1 + 0.05. The move event at 0.05 is given in the base's time, halfway to the
    // release, and lands at 0.5.
    const Animation& slow = rig.GetAnimation("slow");
    const auto near = [](float time) { return testing::FloatNear(time, 1e-5f); };
    EXPECT_THAT(slow.duration, near(1.2f));
    EXPECT_THAT(slow.events,
                testing::ElementsAre(testing::FieldsAre(near(0.5f), "move"), testing::FieldsAre(near(1.05f), "atk")));
    EXPECT_THAT(slow.boxes.at(0).start, near(1.05f));
    EXPECT_NEAR(BoneAt(rig, "slow", 1.05f, "hip").origin.x, 9, 0.01f);
}

TEST(Rig, ASomersaultFinishesItsTurnInsteadOfUnwinding) {
    const Rig rig = Humanoid(R"("animations": {"flip": {"keys": [
        {"t": 0, "pose": "tuck", "spin": -270}, {"t": 1, "pose": "stance", "ease": "linear"}]}})");
    // The turn goes on from -270 to -360, so halfway it is at -315, which is 45. Turning back to 0
    // would give -135.
    EXPECT_NEAR(AngleOf(BoneAt(rig, "flip", 0.5f, "hip").x), 45, 0.01f);
}

TEST(Rig, FeetStayPlantedAndBothHandsStayOnTheHaftInAnyBuild) {
    for (const char* build : {"{}", R"({"legs": 1.3, "bulk": 1.5, "arms": 1.2})"}) {
        const Rig rig =
            Humanoid(std::string(R"("animations": {"heave": {"with": {"stretch": 1}}}, "build": )") + build);
        // Measured anew for each build, because the length of the legs may change where the foot
        // stands.
        const Vec2 planted = BoneAt(rig, "heave", 0, "back").origin;
        for (float time = 0.18f; time < 0.44f; time += 0.02f) {
            const auto at = [&](std::string_view bone) { return BoneAt(rig, "heave", time, bone).origin; };
            EXPECT_LT(Distance(at("back"), planted), 0.01f) << build << time;
            EXPECT_LT(Distance(at("far"), at("haft")), 2) << build << time;
        }
    }
}

TEST(Rig, FaultsNameTheirFileAndField) {
    // Each case pairs faulty fields with a part of the expected message. Keys are counted from 0,
    // so in the times 0.5, 0.2, 1 the fault is at keys[1].
    const std::pair<std::string, std::string> cases[] = {
        {R"("bone": {})", "bone: unknown field"},
        {R"("bones": {"tail": {"parent": "rump"}})", "bones.tail.parent: there is no bone"},
        {R"("bones": {"hip": {"parent": "head"}})", "depends on itself"},
        {R"("slots": {"hat": {"bone": "head"}})", "slots.hat: there is no picture"},
        {R"("slots": {"hat": null})", "slots.hat: removes"},
        {R"("palette": {"body": "far"})", "made from itself"},
        {R"("boxes": {"b": {"size": [0, 5]}})", "boxes.b.size"},
        {R"("poses": {"p": {"near": [40, 90]}})", "poses.p.near: a hand is"},
        {R"("poses": {"p": {"leen": 4}})", "poses.p.leen"},
        {R"("poses": {"p": {"base": "p"}})", "derives from itself"},
        {R"("animations": {"a": "a"})", "based on itself"},
        {R"("animations": {"a": {"keys": [{"t": 0, "pose": "nap"}]}})", "keys[0].pose: there is no pose"},
        {R"("animations": {"a": {"keys": [{"t": 0.5}, {"t": 0.2}, {"t": 1}]}})", "keys[1].t: comes before"},
        {R"("animations": {"a": {"base": "jab", "events": {"late": 9}}})", "events.late: lies outside"},
        {R"("animations": {"a": {"base": "jab", "box": "b"}})", "a.box: there is no box"},
    };
    for (const auto& [fields, message] : cases) {
        // ThrowsMessage calls what it is given, so the reading is wrapped in a lambda rather than
        // done here. The fields are captured under a new name, since some compilers refuse to
        // capture a structured binding directly.
        const auto read = [&written = fields] { Humanoid(written); };
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(
                              testing::AllOf(testing::HasSubstr(".rig.json"), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace ember
