/*
 * Checks the sums behind the window and the frame clock: the design size and letterbox for a
 * window, the saved window shape, and the number of steps due per frame. The first and third tests
 * are tables of inputs and results. The shape is also saved to a temporary folder and read back,
 * and the pacer is fed frame times without a real display.
 */
#include "engine/platform/screen.h"

#include <gtest/gtest.h>

#include "engine/platform/main_loop.h"
#include "engine/platform/window_shape.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(Screen, TheDesignGrowsToTheWindowWithinLimitsAndIsLetterboxedBeyond) {
    const struct {
        Vec2 window, design;
        Rect box;
    } cases[] = {{{1920, 1080}, {1280, 720}, {{0, 0}, {1920, 1080}}},
                 {{1024, 768}, {1280, 960}, {{0, 0}, {1024, 768}}},
                 {{3840, 1080}, {1680, 720}, {{660, 0}, {3180, 1080}}},
                 {{800, 1000}, {1280, 960}, {{0, 200}, {800, 800}}}};
    for (const auto& [window, design, box] : cases) {
        EXPECT_EQ(DesignSizeFor(window), design) << window.x;
        // For 3840 by 1080 the design is 1680 by 720, shown 1.5 times as large: 2520 wide, which
        // leaves 660 on each side. For 800 by 1000 it is shown at 0.625, 600 high, with 200 above
        // and below.
        EXPECT_EQ(Letterbox(design, window), box) << window.x;
    }
}

TEST(WindowShape, ComesBackAsItWasLeftUnlessItsFileMakesNoSense) {
    const TempFolder folder;
    const std::string path = folder.PathOf("window");
    EXPECT_EQ(WindowShape::Load(path), WindowShape{});

    const WindowShape wide{3440, 1440, true};
    wide.Save(path);
    EXPECT_EQ(WindowShape::Load(path), wide);

    // Empty, a value short, zero, negative, too large and not a number: each must give the default
    // shape, as a missing file does.
    for (const char* text : {"", "1024 768", "0 0 0", "-800 600 0", "99999 720 0", "wide"}) {
        folder.Write("window", text);
        EXPECT_EQ(WindowShape::Load(path), WindowShape{}) << text;
    }
}

TEST(WindowShape, KeptFromALargerScreenItShrinksToFitThisOneInItsOwnShape) {
    constexpr struct {
        WindowShape kept;
        int roomWidth, roomHeight;
        WindowShape fitted;
    } kCases[] = {
        {{1280, 720}, 1920, 1050, {1280, 720}},
        {{3000, 1600}, 1920, 1050, {1920, 1024}},
        {{3000, 1600, true}, 1920, 1050, {1920, 1024, true}},
        {{1200, 1200}, 1280, 700, {700, 700}},
        {{1280, 720}, 300, 200, kSmallestWindow},
    };
    for (const auto& [kept, roomWidth, roomHeight, fitted] : kCases) {
        // The tighter side sets the scale for both: 3000 by 1600 in 1920 by 1050 takes 0.64 from
        // the width, not 0.656 from the height, and becomes 1920 by 1024.
        EXPECT_EQ(kept.FittedInto(roomWidth, roomHeight), fitted) << kept.width << "x" << kept.height;
    }
}

TEST(StepPacer, KeepsSixtyStepsASecondOnAnyDisplayAndForgetsAStall) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.Advance(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }

    StepPacer pacer;
    // Thirty seconds would owe 1800 steps; the debt must be dropped, not spread over later frames,
    // as the next line checks with the same pacer.
    EXPECT_LE(pacer.Advance(30), 5);
    // These thousand frames last 16.7 seconds, about 1002 steps by plain division, yet each must
    // give exactly one, so small drift has to be absorbed.
    for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(pacer.Advance(frame % 2 ? 0.0163 : 0.0171), 1);
}

}  // namespace
}  // namespace ember
