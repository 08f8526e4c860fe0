/*
 * Builds widgets on a fresh canvas, feeds fingers, keys and wheel turns to the input and steps the
 * world so that they take effect. Buttons write their clicks and pointer events into one shared
 * log, which is then compared with the expected order. Drawing is measured by a painter that
 * merely adds up triangles. The last tests lay out text directly and need neither world nor
 * canvas.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Adds up what would be drawn.
struct AreaPainter : Painter {
    float area = 0;
    int shapes = 0;

    // Three indices make a triangle. Its two edges from the first corner span a parallelogram
    // whose area is the determinant, so half of that is the triangle, and abs makes the winding
    // irrelevant. Two triangles of a 100 by 100 square add 5000 each.
    void DrawTriangles(const Picture*, std::span<const Vertex> v, std::span<const uint16_t> i, const Paint&) override {
        ++shapes;
        for (size_t n = 0; n < i.size(); n += 3) {
            const Vec2 corner = v[i[n]].position;
            area += std::abs(Affine{v[i[n + 1]].position - corner, v[i[n + 2]].position - corner}.Determinant()) / 2;
        }
    }
    void DrawText(std::string_view, const TextStyle&, const Affine&) override {}
};

class Ui : public testing::Test {
protected:
    // Stays first: members are initialised in order of declaration, and the input below is taken
    // from this world.
    World world;
    Widget& canvas = MakeCanvas(Instantiate("canvas"), 0);
    Input& input = world.Use<Input>();
    std::vector<std::string> log;

    Button& AddLogged(Host parent, const std::string& name, const Place& place) {
        auto& button = AddWidget<Button>(parent, name, place);
        // The capture copies the name, since AddList passes a temporary string that is gone when
        // the click comes.
        button.onClick.Add(&button, [=, this] { log.push_back(name); });
        return button;
    }

    void LogPointer(Button& button) {
        // The first pair spells out its type, and the bare braces after it take the same one.
        for (const auto& [signal, what] : {std::pair{&button.onDown, " down"},
                                           {&button.onUp, " up"},
                                           {&button.onEnter, " enter"},
                                           {&button.onExit, " exit"}}) {
            signal->Add(&button, [this, line = button.object.name + what] { log.push_back(line); });
        }
    }

    // The view holds four cells across and three rows down. Forty cells thus make ten rows, 1000
    // high, of which 700 lie outside the 300 of the view.
    ScrollView& AddList(int cells) {
        auto& list = AddWidget<ScrollView>(canvas, "list", Place::Sized(400, 300), Flow::Grid(0, 0));
        for (int i = 0; i < cells; ++i) {
            AddWidget<Image>(AddLogged(list.content, std::to_string(i), Place::Sized(100, 100)), "face", Place::Fill(),
                             kWhite);
        }
        world.Step();
        return list;
    }

    void Swipe(Vec2 from, Vec2 to, int steps = 5) {
        input.PressFinger(0, from);
        for (int i = 1; i <= steps; ++i) {
            world.Step();
            // The factor 1.f keeps the division from being an integer one, which would give 0 for
            // every step but the last. The last move and the release fall between the same two
            // world steps.
            input.MoveFinger(0, Lerp(from, to, 1.f * i / steps));
        }
        input.ReleaseFinger(0, to);
        world.Step();
    }

    void Tap(Vec2 point) { Swipe(point, point, 1); }

    void Hit(Key key) {
        // Press and release both arrive before the world steps, like a tap shorter than a frame.
        input.PressKey(key);
        input.ReleaseKey(key);
        world.Step();
        world.Step();
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

TEST_F(Ui, PlacesFollowTheirParentsSize) {
    Widget& panel = AddWidget(canvas, "panel", Place::Inset(100, 20, 0, 0));
    Widget& corner = AddWidget(panel, "corner", Place::TopLeft({10, -5}, {40, 30}));
    Widget& band = AddWidget(panel.object.AddChild("plain"), "band", Place::BottomBand(50, 10, 20));
    // The canvas spans 1280 by 720 around the origin. The panel's left edge is -640 + 100 = -540
    // and its top 360 - 20 = 340, which puts the corner's left at -530 and its top at 335.
    EXPECT_EQ(corner.ScreenBounds(), (Rect{{-530, 305}, {-490, 335}}));

    canvas.SetSize({1680, 720});
    EXPECT_EQ(corner.ScreenBounds(), (Rect{{-730, 305}, {-690, 335}}));
    // The plain object between them has no place of its own, so the band measures from the panel,
    // now -740 to 840 wide: 20 in from each side, 10 up from -360, and 50 high.
    EXPECT_EQ(band.ScreenBounds(), (Rect{{-720, -350}, {820, -300}}));

    // The place is kept and applied to the new parent: -720 + 10 = -710 on the left, -300 - 5 =
    // -305 at the top.
    corner.MoveInto(band);
    EXPECT_EQ(corner.ScreenBounds(), (Rect{{-710, -335}, {-670, -305}}));
}

TEST_F(Ui, PartsMadeByAConstructorArePlacedInTheirOwnWidget) {
    struct Framed : Widget {
        // This runs while the parent is still being constructed, and must already find its size:
        // 100 - 2 * 10 by 60 - 2 * 10.
        Widget& inside = AddWidget(object, "inside", Place::Fill(10));
        using Widget::Widget;
    };
    EXPECT_EQ(AddWidget<Framed>(canvas, "framed", Place::Sized(100, 60)).inside.Size(), Vec2(80, 40));
}

TEST_F(Ui, RowsCloseUpAroundHiddenChildren) {
    auto& row = AddWidget<Layout>(canvas, "row", Place::Sized(500, 100), Flow::Row(10));
    Widget& wide = AddWidget(row, "wide", Place::Sized(100, 40));
    AddWidget(row, "hidden", Place::Sized(70, 40)).Hide();
    Widget& narrow = AddWidget(row, "narrow", Place::Sized(50, 40));
    world.Step();
    // Shown children and one gap take 100 + 10 + 50 = 160, centred from -80 to 80. The hidden one
    // costs neither its width nor a gap.
    EXPECT_EQ(wide.ScreenBounds(), (Rect{{-80, -20}, {20, 20}}));
    EXPECT_EQ(narrow.ScreenBounds(), (Rect{{30, -20}, {80, 20}}));
}

TEST_F(Ui, OnlyAWholeTapOnAnUncoveredButtonClicks) {
    Button& button = AddLogged(canvas, "button", Place::Sized(100, 100));
    Tap({0, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("button"));

    // From here on six touches must each fail to click, so the log is read only once, after the
    // last.
    Swipe({0, 0}, {200, 0});
    Swipe({200, 0}, {0, 0});
    input.PressFinger(0, {0, 0});
    input.LoseFocus();
    world.Step();
    button.round = true;
    // Inside the square of half-width 50, but about 64 from the centre and so outside the circle.
    Tap({45, 45});
    canvas.interactable = false;
    Tap({0, 0});
    canvas.interactable = true;
    MakeCanvas(Instantiate("popup"), 1).blocksTouches = true;
    Tap({0, 0});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(TouchReaches(button));
    // The press that was cut by the loss of focus must not leave the button held.
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(Ui, FingersAreIndependentAndEveryDownGetsItsUp) {
    LogPointer(AddLogged(canvas, "Left", Place::Center({-100, 0}, {100, 100})));
    LogPointer(AddLogged(canvas, "Right", Place::Center({0, 0}, {100, 100})));
    Button& attack = AddLogged(canvas, "A", Place::Center({300, 0}, {100, 100}));
    LogPointer(attack);

    input.PressFinger(0, {-100, 0});
    input.PressFinger(1, {300, 0});
    world.Step();
    EXPECT_TRUE(ButtonPressed("A"));
    EXPECT_FALSE(ButtonPressed("Right"));

    input.MoveFinger(0, {0, 0});
    attack.Hide();
    input.ReleaseFinger(0, {0, 0});
    input.ReleaseFinger(1, {300, 0});
    world.Step();
    EXPECT_FALSE(ButtonPressed("A"));
    // A gets its up and exit from being hidden, and no second up when its finger lifts. The other
    // finger's up goes to Left, where it went down, though it ends over Right; hence no click on
    // either.
    EXPECT_THAT(
        log, ElementsAre("Left down", "A down", "A up", "A exit", "Left exit", "Right enter", "Left up", "Right exit"));
}

TEST_F(Ui, AKeyPressesTheTopmostButtonAFingerCouldReach) {
    AddLogged(canvas, "back", Place::TopLeft({0, 0}, {60, 60})).keys = {Key::Escape};
    Widget& popup = AddWidget(canvas, "popup");
    Button& close = AddLogged(popup, "close", Place::Sized(60, 60));
    close.keys = {Key::Escape};
    Hit(Key::Escape);
    EXPECT_THAT(TakeLog(), ElementsAre("close"));

    // With its own button gone, the popup still covers the one behind, so the key finds nothing to
    // press.
    close.Hide();
    popup.blocksTouches = true;
    Hit(Key::Escape);
    EXPECT_THAT(log, IsEmpty());

    popup.Hide();
    Hit(Key::Escape);
    EXPECT_THAT(log, ElementsAre("back"));
}

TEST_F(Ui, AClickMayDestroyItsButtonOrReplaceItsListeners) {
    Button& button = AddLogged(canvas, "first", Place::Sized(100, 100));
    // The first tap logs, then replaces both listeners while they are being called. The second tap
    // runs the replacement, which destroys the button in its own click, and the third finds
    // nothing there.
    button.onClick.Add(&canvas, [&] { button.onClick.Set(&canvas, [&] { button.object.Destroy(); }); });
    for (int i = 0; i < 3; ++i) Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("first"));
    EXPECT_THAT(VisibleButtons(), IsEmpty());
}

TEST_F(Ui, AFlickScrollsWithoutClickingGlidesAndSettlesInsideTheList) {
    ScrollView& list = AddList(40);
    Swipe({-150, -100}, {-150, 0});
    const float released = list.NormalizedPosition();
    world.Run(0.2f);
    EXPECT_GT(released, 0);
    EXPECT_GT(list.NormalizedPosition(), released);

    // A hard throw: 440 units in three moves, far past the end. The list must come to rest exactly
    // on its limit of 1000 - 300.
    Swipe({-150, -140}, {-150, 300}, 3);
    world.Run(2);
    EXPECT_EQ(list.content.AnchoredPosition().y, 700);
    EXPECT_THAT(log, IsEmpty());

    Tap({150, -200});  // Outside the mask.
    // At the end of the list the last row shows from -150 to -50, and x = 150 is in the fourth
    // column: cell 9 * 4 + 3 = 39.
    Tap({150, -100});
    EXPECT_THAT(log, ElementsAre("39"));

    input.TurnWheel({0, 0}, {0, 20});
    world.Run(3);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 0.01f);
}

TEST_F(Ui, ALongListDrawsOnlyWhatShowsAndKeepsItsSetPositionWhileItFills) {
    ScrollView& list = AddList(500);
    list.SetNormalizedPosition(1);
    // The 500 cells fill 125 rows, so this one opens row 126 and lengthens the list after the
    // position was set. Staying at the end shows two full rows and the newcomer: 4 + 4 + 1 = 9
    // buttons.
    AddLogged(list.content, "late", Place::Sized(100, 100));
    world.Run(0.1f);
    EXPECT_EQ(VisibleButtons().size(), 9u);
    EXPECT_TRUE(TouchReaches(*FindVisible("late").at(0)));

    AreaPainter painter;
    DrawWorld(painter);
    EXPECT_LE(painter.shapes, 10);
}

TEST_F(Ui, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    auto& slider = AddWidget<Slider>(canvas, "slider", Place::Sized(200, 60));
    float heard = 0;
    slider.onValueChanged.Add(&canvas, [&](float value) { heard = value; });
    // The track runs from -100 to 100, so -50 is 50 / 200 of the way.
    Tap({-50, 0});
    EXPECT_FLOAT_EQ(heard, 0.25f);
    // The finger leaves the slider both sideways and upwards, and is still followed; the value is
    // held at 1.
    Swipe({0, 0}, {500, 200});
    EXPECT_EQ(heard, 1);
}

TEST_F(Ui, AFilledImageCoversItsShare) {
    auto& image = AddWidget<Image>(canvas, "image", Place::Sized(100, 100), kWhite);
    for (const FillMode mode :
         {FillMode::Horizontal, FillMode::Vertical, FillMode::Clockwise, FillMode::Anticlockwise}) {
        for (const float amount : {0.f, 0.125f, 0.75f, 1.f, 3.f}) {
            image.fillMode = mode;
            image.fillAmount = amount;
            // A new painter for each case, so that the area starts from 0. An amount of 0.125 must
            // cover 1250 of the 10000, and 3 no more than the whole.
            AreaPainter painter;
            DrawWorld(painter);
            EXPECT_NEAR(painter.area, 10000 * Clamp01(amount), 1) << amount;
        }
    }
}

TEST(TextLayout, WrapsAtSpacesAndShrinksToFit) {
    const TextStyle style{.size = 20};
    // Measured rather than written as a number, so the test holds for any font: just wide enough
    // for two words.
    const float width = MeasureText("one two", style) + 1;
    const TextLayout wrapped = LayOutText("one two three\nfour", style, {width, 200}, true);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    EXPECT_EQ(wrapped.lines[0].runs.at(0).text, "one two");
    EXPECT_EQ(wrapped.fontSize, 20);
    // A range such as "3 to 5 stars" is bound by no-break spaces, and moves to the next line whole.
    const TextLayout bound = LayOutText("one 3\u00a0to\u00a05", style, {MeasureText("one 3 to", style) + 1, 200}, true);
    ASSERT_EQ(bound.lines.size(), 2u);
    EXPECT_EQ(bound.lines[1].runs.at(0).text, "3\u00a0to\u00a05");

    const TextLayout shrunk = LayOutText("one two six", style, {width, 30}, false);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_LE(shrunk.Size().x, width);
    // Shrinking stops at 10, even where the text still does not fit.
    EXPECT_EQ(LayOutText("one two", style, {1, 1}, true).fontSize, 10);
}

TEST(TextLayout, TagsStyleTheirRunsAndAnythingElseIsText) {
    const TextLayout layout =
        LayOutText("a <b><color=#ff0000>9</color>%</b>", {.font = Font::Regular}, {500, 50}, false);
    const std::vector<TextRun>& runs = layout.lines.at(0).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].color, Color::Hex(0xff0000));
    // The colour tag has closed before the percent sign while the bold one is still open, so this
    // run has the font without the colour.
    EXPECT_EQ(runs[2].color, std::nullopt);
    EXPECT_EQ(runs[2].font, Font::Bold);
    // Well-formed tags go, even a closing one without a partner. A number after the bracket, an
    // unreadable colour and a lone bracket at the end stay as text.
    EXPECT_EQ(WithoutTags("hp <30 <b>x</b> <color=?> </color><"), "hp <30 x <color=?> <");
}

}  // namespace
}  // namespace ember
