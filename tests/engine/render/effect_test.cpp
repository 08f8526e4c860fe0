/*
 * Judges effects, lines and trails by what they paint: a recording painter turns each triangle
 * draw into a bounding box and a tint. Most tests show a JSON effect through one fixture helper,
 * which also takes the first step, so the clock is already a step in when the test goes on. They
 * then run the world and compare the recorded shapes with expected places, counts and tints.
 */
#include "engine/render/effect.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/fatal.h"
#include "engine/render/effect_data.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/trail_renderer.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Shape {
    Rect box;
    Color tint;
};

/// The shapes that a drawable paints.
std::vector<Shape> Shapes(const Drawable& drawable) {
    struct Recorder : Painter {
        std::vector<Shape> shapes;

        void DrawTriangles(const Picture*, std::span<const Vertex> vertices, std::span<const uint16_t>,
                           const Paint& paint) override {
            // Starting from the first vertex keeps the origin out of the box: corners at x 2 and 3
            // give 2 to 3, not 0 to 3.
            Rect box{vertices[0].position, vertices[0].position};
            for (const Vertex& v : vertices) box = {glm::min(box.min, v.position), glm::max(box.max, v.position)};
            shapes.push_back({box, paint.tint});
        }
        void DrawText(std::string_view, const TextStyle&, const Affine&) override {}
    } recorder;
    drawable.Draw(recorder);
    return recorder.shapes;
}

class EffectTest : public testing::Test {
protected:
    /// Shows the effect "a" of a file, and takes the step that begins it.
    Effect& Show(std::string_view file) {
        data_ = ReadEffect(Json::Parse(file, "test.fx.json"), "a");
        Effect& effect = Instantiate("effect").Add<Effect>(data_);
        effect.hideWhenDone = true;
        world.Step();
        return effect;
    }

    // Declared before the world, so it is destroyed after the world and its objects.
    EffectData data_;
    World world;
};

TEST_F(EffectTest, EveryShippedEffectLoadsAndShowsSomething) {
    ASSERT_FALSE(AllEffects().empty());
    for (const std::string& name : AllEffects()) {
        Effect& effect = Instantiate(name).Add<Effect>(name);
        // Stopping at 2 seconds leaves the last second of the search for layers that paint only
        // once the effect is stopped.
        effect.StopAfter(2);
        for (int step = 0; step < 3 * kStepsPerSecond && Shapes(effect).empty(); ++step) world.Step();
        EXPECT_FALSE(Shapes(effect).empty()) << name;
        if (const std::string& sound = FindEffect(name).sound; !sound.empty()) FindSound(sound);
        effect.object.Destroy();
    }
}

TEST_F(EffectTest, ABurstFliesOnGameTimeHidesAndStartsAgainWithoutTouchingTheGamesDice) {
    // A copy taken before the effect exists: its next bits match the game's only while the effect
    // draws nothing from there.
    Random untouched = Rng();
    Effect& effect = Show(R"({"a": {"layers": [
        {"picture": "dot", "count": 3, "life": 1, "direction": 0, "speed": 2, "gravity": 8}]}})");
    effect.object.SetScaleX(-1);
    world.Run(0.5f);
    SetTimeScale(0);
    world.Run(2);
    ASSERT_EQ(Shapes(effect).size(), 3);
    // Half a second at speed 2 gives x 1, mirrored to -1, and gravity gives y = -8 * 0.5 * 0.5 / 2
    // = -1. The 2 seconds at time scale 0 add nothing.
    EXPECT_LT(Distance(Shapes(effect)[0].box.Center(), {-1, -1}), 0.01f);

    SetTimeScale(1);
    world.Run(0.55f);
    EXPECT_FALSE(effect.object.IsActive());
    effect.object.Show();
    EXPECT_LT(Length(Shapes(effect).at(0).box.Center()), 0.01f);
    EXPECT_EQ(Rng().Bits(), untouched.Bits());
}

TEST_F(EffectTest, WorldParticlesStayWhereTheyWereBorn) {
    Effect& effect = Show(R"({"a": {"layers": [{"picture": "dot", "every": 0.5, "life": 0.9, "world": true}]}})");
    for (int step = 1; step <= 195; ++step) {
        effect.object.SetX(step * kStepSeconds);
        world.Step();
    }
    const std::vector<Shape> shapes = Shapes(effect);
    // The object's x equals the elapsed time, so a particle's x is its time of birth. The one from
    // 2 has outlived its 0.9, and the one due at 3.5 is not yet born.
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_NEAR(shapes[0].box.Center().x, 2.5f, 0.01f);
    EXPECT_NEAR(shapes[1].box.Center().x, 3, 0.01f);
}

TEST_F(EffectTest, StoppingEndsLoopsLetsParticlesFinishAndPlaysTheOutro) {
    Effect& effect = Show(R"({"a": {"stopAfter": 1, "layers": [
        {"picture": "dot", "life": 0.1, "hold": true}, {"picture": "dot", "life": 0.3, "loop": true},
        {"picture": "dot", "life": 0.5, "every": 0.5, "delay": 0.4},
        {"picture": "dot", "life": 1, "outro": true, "count": 10}]}})");
    effect.StopAfter(3);
    world.Run(2.95f);
    // The stop at 3 replaces the file's 1. One held, one looping and one repeated particle show;
    // the last was born at 2.9, as the one from 2.4 has ended.
    EXPECT_EQ(Shapes(effect).size(), 3);
    world.Run(0.3f);
    // The held and looping particles are gone, while the one born at 2.9 lasts until 3.4 beside
    // the outro's 10.
    EXPECT_EQ(Shapes(effect).size(), 11);
    world.Run(0.3f);
    EXPECT_EQ(Shapes(effect).size(), 10);
    world.Run(0.5f);
    EXPECT_FALSE(effect.object.IsActive());
}

TEST_F(EffectTest, ColoursAndPlacesReachWhatAnEffectIsBuiltFromAndOnlyABaseLendsItsSound) {
    Effect& effect = Show(R"({
        "dot": {"colors": {"main": "#f00"}, "sound": "tick", "layers": [{"picture": "dot", "life": 1, "at": [1, 0], "color": "main"}]},
        "loud": {"base": "dot", "sound": "boom"},
        "a": {"base": "loud", "colors": {"main": "#0f0", "other": "#00f"}, "scale": 2,
              "layers": [{"use": "dot", "angle": 90, "colors": {"main": "other"}}]}})");
    effect.color.a = 0.5f;
    const std::vector<Shape> shapes = Shapes(effect);
    ASSERT_EQ(shapes.size(), 2);
    // The layer from the base takes the green that "a" gives to main. The used layer has main
    // mapped to other, so it is blue, and its place [1, 0] turns by 90 degrees to [0, 1] and
    // doubles to [0, 2].
    EXPECT_EQ(shapes[0].tint, Color::Hex(0x00ff00, 0.5f));
    EXPECT_EQ(shapes[1].tint, Color::Hex(0x0000ff, 0.5f));
    EXPECT_LT(Distance(shapes[1].box.Center(), {0, 2}), 0.01f);
    EXPECT_EQ(data_.sound, "boom");
}

TEST_F(EffectTest, MistakesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"picture": "nothing", "life": 1})", "layers[0].picture"},
        {R"({"picture": "dot", "life": 0})", "layers[0].life"},
        {R"({"picture": "dot", "life": 1, "sped": 1})", "sped"},
        {R"({"picture": "dot", "life": 1, "color": "main"})", "no colour is named main"},
        {R"({"picture": "dot", "life": 1, "rate": 0})", "above 0"},
        {R"({"picture": "dot", "life": 1, "rate": 9000})", "particles at once"},
        {R"({"picture": "dot", "life": 1, "alpha": {"1": 0, "0": 1}})", "order of time"},
        {R"({"use": "a"})", "built from itself"},
        {R"({"use": "effects/common#nothing"})", "layers[0].use"},
    };
    for (const auto& [layer, message] : cases) {
        const std::string file = fmt::format(R"({{"a": {{"layers": [{}]}}}})", layer);
        EXPECT_THAT([&] { Show(file); }, ThrowsMessage<FatalError>(HasSubstr(message)));
    }
}

TEST_F(EffectTest, AFlowingLineCoversExactlyItsLength) {
    LineRenderer& line = Instantiate("line").Add<LineRenderer>("effects/shapes#beam_wave", 0.3f);
    line.SetEnds({1, 2}, {4, 2});
    line.scrollSpeed = -1;
    world.Run(0.25f);
    float reached = 1;
    // The exchange returns where the last piece ended and stores where this one ends, so a gap or
    // an overlap between neighbours fails.
    for (const Shape& shape : Shapes(line)) EXPECT_NEAR(shape.box.min.x, std::exchange(reached, shape.box.max.x), 1e-4);
    EXPECT_NEAR(reached, 4, 1e-4);
}

TEST_F(EffectTest, ATrailSpansItsTimeAndIsForgottenWhenReused) {
    TrailRenderer& trail = Instantiate("trail").Add<TrailRenderer>(1, 0.2f);
    for (int step = 1; step <= 3 * kStepsPerSecond; ++step) {
        trail.object.SetX(step * kStepSeconds);
        world.Step();
    }
    // At one unit a second the trail's width equals the seconds it spans: 1, although the object
    // has moved 3.
    EXPECT_NEAR(Shapes(trail).at(0).box.Size().x, 1, 0.1f);
    trail.object.Hide();
    trail.object.Show();
    EXPECT_TRUE(Shapes(trail).empty());
}

}  // namespace
}  // namespace ember
