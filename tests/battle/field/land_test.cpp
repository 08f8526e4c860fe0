/*
 * Draws the lands into an offscreen picture and checks both the pixels and the cost of the frame.
 * The first drawing test shows each land at two zooms and looks for uncovered pixels; the second
 * compares the same interface picture with and without a field behind it. Each test builds its own
 * world, with a screen and a camera installed before anything is drawn.
 */
#include "battle/field/land.h"

#include <gtest/gtest.h>

#include "battle/field/land_view.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace ember {
namespace {

// Lands are told apart by their index here, so adding or reordering them means changing these
// numbers.
TEST(Lands, OnlyTheLakeAndTheMarshReflect) {
    ASSERT_EQ(AllLands().size(), 5u);
    for (size_t i = 0; i < AllLands().size(); ++i) {
        EXPECT_EQ(std::ranges::any_of(AllLands()[i].layers, &LandLayer::reflection), i == 2 || i == 4) << i;
    }
}

TEST(Lands, FillTheWidestViewAtTheEdgeOfTheFieldWithinTheirShareOfAFrame) {
    constexpr uint32_t kGap = 0xff00ff;
    // At this 7:3 shape the view reaches 8.4 to either side of the camera at scale 1 and 12.6 at
    // scale 1.5.
    Offscreen screen(840, 360);
    World world;
    world.Install<Screen>(screen.DesignSize());
    Camera& camera = Instantiate("camera", {}, Vec2{7.4f, 0}).Add<Camera>();
    LandView& view = Instantiate("land", {}, Vec2{0, -1.8f}).Add<LandView>("dusk_pines");

    for (const Land& land : AllLands()) {
        view.Show(land);
        for (const float scale : {1.f, 1.5f}) {
            camera.orthographicSize = 3.6f * scale;
            view.object.SetLocalScale(scale);
            const FrameStats stats = screen.Draw([](Painter& painter) {
                // Magenta goes under the land, so a pixel the land fails to cover keeps that
                // colour and is counted below.
                painter.FillRect(painter.VisibleArea(), Color::Hex(kGap));
                DrawWorld(painter);
            });
            EXPECT_LE(stats.drawCalls, 10) << land.name;
            // The magenta fill covers the view once, and that layer is taken off before the land's
            // share is judged.
            EXPECT_LT(stats.overdraw - 1, 2.7f) << land.name;

            const Bitmap frame = screen.Capture();
            for (int y = 0; y < frame.Height(); ++y) {
                ASSERT_EQ(std::ranges::count(frame.Row(y), 0xff000000 | kGap), 0) << land.name << ", row " << y;
            }
        }
    }
}

TEST(Lands, OneInTheInterfaceHidesTheFieldBehindIt) {
    // A loading screen's picture over a fight: the fight's land is neither drawn nor unpacked, though its sky reaches
    // past the screen's edges.
    const auto draw = [](bool fieldBehind, float pictureOpacity) {
        Offscreen screen(1280, 720);
        World world;
        world.Install<Screen>(screen.DesignSize());
        Instantiate("camera").Add<Camera>().orthographicSize = 3.6f;
        if (fieldBehind) Instantiate("field", {}, Vec2{0, -1.8f}).Add<LandView>("foundry");
        Instantiate("loading", [&](Object& root) {
            MakeCanvas(root, 10).opacity = pictureOpacity;
            Object& ground = root.AddChild("ground");
            ground.Add<Widget>(Place::Bottom({0, 150}, {0, 0}));
            ground.Add<LandView>("dusk_pines");
        });
        return screen.Draw(DrawWorld);
    };
    const FrameStats alone = draw(false, 1), over = draw(true, 1);
    EXPECT_EQ(over.texelsUnpacked, alone.texelsUnpacked);
    EXPECT_NEAR(over.overdraw, alone.overdraw, 1e-3f);
    // This also shows that the foundry costs texels when it is drawn, without which the equal
    // counts above would prove little.
    EXPECT_GT(draw(true, 0.9f).texelsUnpacked, alone.texelsUnpacked) << "a picture fading in shows the field";
}

}  // namespace
}  // namespace ember
