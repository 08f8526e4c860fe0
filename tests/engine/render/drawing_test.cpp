#include <gtest/gtest.h>

#include "engine/base/fatal.h"
#include "engine/platform/offscreen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/free_rects.h"
#include "engine/render/overlay.h"
#include "engine/render/painter.h"
#include "engine/render/skyline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/render/texture_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace ember {
namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

/// A square one unit wide, in the world or in the interface.
struct Square : Drawable {
    explicit Square(uint32_t rgb, int order = 0) {
        color = Color::Hex(rgb);
        sortingOrder = order;
    }
    void Draw(Painter& painter) const override {
        painter.FillRect(Rect::Centered({0, 0}, {1, 1}), color, UnitPlacement(painter));
    }
};

struct RightHalfMask : Drawable {
    void Draw(Painter& painter) const override { painter.Clip({{0, -360}, {640, 360}}); }
};

/// Paints the left half of the screen opaque, and says so.
struct LeftHalfCover : Drawable {
    static constexpr Rect kArea{{-640, -360}, {0, 360}};

    void Draw(Painter& painter) const override { painter.FillRect(kArea, Color::Hex(kGreen)); }
    std::optional<Rect> CoveredArea() const override { return kArea; }
};

struct Drawing : testing::Test {
    Offscreen screen{1280, 720};
    World world;

    /// The colour at a point measured from the centre, y-up.
    uint32_t At(int x, int y) const { return screen.Capture().Row(360 - y)[640 + x] & 0xffffff; }
};

TEST_F(Drawing, TheWorldIsSortedAndSeenThroughTheCameraWhileOverlaysKeepTheirOrderAndMasks) {
    Object& camera = Instantiate("camera", {}, Vec2{10, 0});
    camera.Add<Camera>().orthographicSize = 1.8f;
    Instantiate("front", {}, Vec2{12, 0}).Add<Square>(kRed, 5);
    Instantiate("back", {}, Vec2{12.5f, 0}).Add<Square>(kGreen, -5);
    Instantiate("off", {}, Vec2{12, 0}).Add<Square>(kBlue, 9).SetEnabled(false);
    Instantiate("canvas", [](Object& canvas) {
        canvas.Add<Overlay>();
        Object& masked = canvas.AddChild("masked");
        masked.Add<RightHalfMask>();
        masked.AddChild("first").Add<Square>(kRed, 100);
        canvas.AddChild("second", {0, 50}).Add<Square>(kBlue, -100);
    });

    EXPECT_EQ(screen.Draw(DrawWorld).drawCalls, 1);
    EXPECT_EQ(At(490, 0), kRed);
    EXPECT_EQ(At(590, 0), kGreen);
    EXPECT_EQ(At(20, -20), kRed);
    EXPECT_EQ(At(-20, -20), 0u);
    EXPECT_EQ(At(20, 20), kBlue);
    EXPECT_EQ(At(-20, 20), kBlue);
}

TEST_F(Drawing, PicturesTextAndGlowsShareOneDrawCall) {
    const FrameStats stats = screen.Draw([](Painter& painter) {
        painter.FillRect(Rect::Centered({0, 0}, {1280, 480}), Color::Hex(kRed));
        painter.DrawPicture(FindPicture("effects/shapes#disc"), Affine::From({-300, 0}), {Color::Hex(kBlue)});
        painter.DrawText("Victory", {.outline = 3}, Affine::From({0, 200}));
        painter.DrawPicture(FindPicture("effects/shapes#disc"), Affine::From({300, 0}), {Color::Hex(kBlue), 1});
        painter.DrawPicture(FindPicture("lands/gate#gate"), Affine::From({0, -700}));
    });

    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_NEAR(stats.overdraw, 0.8, 0.1);
    EXPECT_EQ(At(-300, 0), kBlue);
    EXPECT_EQ(At(300, 0), kRed | kBlue);
}

TEST_F(Drawing, EachScreenOfAreaGoesOutAsItIsGathered) {
    constexpr int kLayers = 7;
    const FrameStats stats = screen.Draw([](Painter& painter) {
        for (int layer = 0; layer < kLayers; ++layer) {
            painter.FillRect(Rect::Centered({0, 0}, {1280, 360}), Color::Hex(layer % 2 ? kRed : kGreen).Faded(0.5f));
        }
        painter.DrawPicture(FindPicture("effects/shapes#disc"), Affine::From({-300, 0}), {Color::Hex(kBlue)});
    });
    EXPECT_EQ(stats.drawCalls, 4) << "three and a half screens, sent after each whole one and at the end";
    EXPECT_NEAR(stats.overdraw, kLayers / 2.f, 0.1);
    EXPECT_EQ(At(-300, 0), kBlue) << "what is drawn after a screen has gone out still lands on top";
    EXPECT_EQ(At(0, 300), 0u);
    EXPECT_NE(At(300, 0), 0u);
}

TEST_F(Drawing, TextIsAsWideAsMeasuredAndSurvivesTheCacheFillingUp) {
    const TextStyle style{.size = 120};
    const auto paintedWidth = [&] {
        const Bitmap frame = screen.Capture();
        const auto row = frame.Row(320);
        const auto lit = [](uint32_t pixel) { return (pixel & kBlue) > 0; };
        return std::find_if(row.rbegin(), row.rend(), lit).base() - std::ranges::find_if(row, lit);
    };
    for (int frame = 0; frame < 24; ++frame) {
        const FrameStats drawn = screen.Draw([&](Painter& painter) {
            painter.DrawText("HIGH NOON", style, {});
            painter.DrawText("A long line that is new in frame " + std::to_string(frame), style,
                             Affine::From({-640, -200}));
        });
        ASSERT_NEAR(paintedWidth(), MeasureText("HIGH NOON", style) - 14, 6) << frame;
        // Emptying the cache for the new lines must spare the one that stays on screen.
        ASSERT_EQ(drawn.linesSet, frame == 0 ? 2 : 1) << frame;
    }
}

TEST(DrawingText, ALineAtAScaleBetweenFontSizesEndsWhereItWasMeasured) {
    // The next run of a line starts where this one was measured to end: "a ring of 3", not "a ring of3".
    const TextStyle style{.size = 29};
    const auto paintedWidth = [&](int width, int height) {
        Offscreen screen(width, height, {1280, 720});
        const World world;
        screen.Draw([&](Painter& painter) { painter.DrawText("A weapon, an armor and a ring of", style, {}); });
        const Bitmap frame = screen.Capture();
        int left = frame.Width(), right = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            const auto row = frame.Row(y);
            for (int x = 0; x < std::ssize(row); ++x) {
                if ((row[x] & kBlue) < (kBlue & 0x808080)) continue;  // Half lit or more.
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        return static_cast<float>(right - left);
    };
    EXPECT_NEAR(paintedWidth(1024, 576), 0.8f * paintedWidth(1280, 720), 1.5f);
}

TEST_F(Drawing, ALineLooksTheSameWhereverTheCacheSetsIt) {
    // Shown at no whole pixel, so that each edge of a line is filtered with the texels just past it: where lines
    // emptied from the cache had been, a stale stroke showed beside the letters.
    const TextStyle style{.size = 40};
    const Affine shown = Affine::From({0.37f, 0.41f}, 0, Vec2(0.8137f));
    // Where a line falls in the texture moves its filtering by a hair, and a stale stroke by far more.
    const auto differ = [](const Offscreen& one, const Offscreen& other) {
        const Bitmap a = one.Capture(), b = other.Capture();
        for (int y = 300; y < 420; ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                if (std::abs(static_cast<int>(a.Row(y)[x] & 0xff) - static_cast<int>(b.Row(y)[x] & 0xff)) > 24)
                    return true;
            }
        }
        return false;
    };
    int differing = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const std::string line =
            "UPGRADE " + std::string(1, static_cast<char>('A' + frame % 26)) + std::to_string(frame);
        Offscreen fresh{1280, 720};
        fresh.Draw([&](Painter& painter) { painter.DrawText(line, style, shown); });
        screen.Draw([&](Painter& painter) {
            for (int i = 0; i < 6; ++i) {
                painter.DrawText(fmt::format("{:#>60}", frame * 6 + i), style,
                                 Affine::From({-600, 300}, 0, Vec2(0.1f)));
            }
            painter.DrawText(line, style, shown);
        });
        differing += differ(fresh, screen);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(Drawing, TextEasingAboutItsSizeIsNotSetAgain) {
    const auto drawAt = [&](float scale) {
        return screen
            .Draw([&](Painter& painter) {
                painter.DrawText("OPEN", {}, Affine::From({0, 0}, 0, Vec2(scale)));
            })
            .linesSet;
    };
    EXPECT_EQ(drawAt(1), 1);
    EXPECT_EQ(drawAt(1.014f), 0) << "a popup overshooting as it eases in";
    EXPECT_EQ(drawAt(1.2f), 1) << "larger, it is set larger";
}

TEST_F(Drawing, APreloadedAtlasIsNotLoadedWhenItsObjectIsShown) {
    Object& gate = Instantiate("gate");
    gate.Add<SpriteRenderer>("lands/gate#gate");
    gate.Hide();
    PreloadAtlases({"lands/gate"});
    EXPECT_EQ(screen.Draw(DrawWorld).atlasLoads, 1);

    gate.Show();
    const FrameStats shown = screen.Draw(DrawWorld);
    EXPECT_EQ(shown.atlasLoads, 0);
    EXPECT_GT(shown.triangles, 0);
}

TEST_F(Drawing, APictureLooksTheSameHoweverManyOthersHaveFilledThePages) {
    const auto drawCoin = [](Painter& painter) { painter.DrawPicture(FindPicture("ui/icons#coin"), {}); };
    const auto middleRow = [&] {
        const Bitmap frame = screen.Capture();
        return std::vector(frame.Row(360).begin(), frame.Row(360).end());
    };
    screen.Draw(drawCoin);
    const auto expected = middleRow();

    const Affine corner = Affine::From({-600, 300}, 0, Vec2(0.01f));
    const auto drawWith = [&](std::span<const Atlas* const> lands) {
        return screen.Draw([&](Painter& painter) {
            drawCoin(painter);
            for (const Atlas* land : lands) {
                for (const Picture& picture : land->pictures) painter.DrawPicture(picture, corner);
            }
        });
    };
    const std::vector<const Atlas*> lands = AtlasesStartingWith({"lands/"});
    for (const Atlas* const& land : lands) {
        drawWith({&land, 1});
        EXPECT_EQ(middleRow(), expected) << land->name;
    }
    for (int frame = 0; frame < 2; ++frame) drawWith(lands);
    EXPECT_EQ(drawWith(lands).texelsUnpacked, 0) << "a screen that outgrows the page gets more of them";
    EXPECT_EQ(middleRow(), expected);
}

TEST_F(Drawing, AFullPageKeepsWhatIsStillOnScreen) {
    const Atlas& home = *AtlasesStartingWith({"lands/dusk_pines"}).front();
    const Affine small = Affine::From({0, 0}, 0, Vec2(0.5f));
    const auto drawOver = [&](const Atlas& page) {
        return screen
            .Draw([&](Painter& painter) {
                for (const Picture& picture : home.pictures) painter.DrawPicture(picture, {});
                for (const Picture& picture : page.pictures) painter.DrawPicture(picture, small);
            })
            .texelsUnpacked;
    };
    int homeTexels = 0;
    for (const Picture& picture : home.pictures) homeTexels += picture.width * picture.height;

    // Every atlas, shown in turn over a whole land, fills the pages more than once. When the pages are full, what
    // goes is what the screen no longer shows, or at worst a part that shows little of it: never the land. The part
    // may hold pictures of the atlas that the first frame has just unpacked, which the next unpacks again.
    for (const Atlas* page : AtlasesStartingWith({""})) {
        int pageTexels = 0;
        for (const Picture& picture : page->pictures) pageTexels += picture.width * picture.height;
        drawOver(*page);
        EXPECT_LT(drawOver(*page), pageTexels + homeTexels / 100) << page->name << " lost the land";
        EXPECT_LT(drawOver(*page), homeTexels / 100) << page->name << " lost what was on screen";
    }
}

/// A renderer for a texture store of a test's own.
struct StoreWindow : Offscreen {
    using Display::Renderer;
    StoreWindow() : Offscreen(64, 64) {}
};

TEST_F(Drawing, APageAddedForOneScreenGoesOnceNothingInItIsOnScreen) {
    StoreWindow window;
    TextureStore store(window.Renderer(), [](const Region&) {});
    const std::vector<const Atlas*> lands = AtlasesStartingWith({"lands/"});
    const auto show = [&](std::span<const Atlas* const> atlases) {
        for (const Atlas* atlas : atlases) {
            for (const Picture& picture : atlas->pictures) store.Drew(store.Find(picture, 1));
        }
        store.NextFrame();
    };
    show(lands);  // All the lands at once: far more than the first page.
    const size_t pages = store.Pages();
    ASSERT_GT(pages, 1u);
    show(lands);
    EXPECT_EQ(store.Pages(), pages) << "the same screen again";
    show({&lands.front(), 1});
    EXPECT_EQ(store.Pages(), 1u);
    show(lands);
    EXPECT_EQ(store.Pages(), pages);
}

TEST_F(Drawing, AClaimedRoomThatIsOnScreenOutlastsThePicturesAroundIt) {
    StoreWindow window;
    std::optional<Region> title;  // Text, say, that stays on screen.
    bool lost = false;
    TextureStore store(window.Renderer(), [&](const Region& emptied) {
        lost =
            lost || (title && emptied.texture == title->texture && emptied.area.Contains(title->area.x, title->area.y));
    });
    title = store.Claim(TextureStore::kPartWidth, TextureStore::kPartHeight);
    std::vector<const Picture*> pictures;
    for (const Atlas* atlas : AtlasesStartingWith({""})) {
        for (const Picture& picture : atlas->pictures) pictures.push_back(&picture);
    }

    // Something of every part is on screen in every frame, so what goes is the part that shows the least.
    size_t next = 0;
    for (int frame = 0; frame < 400 && !lost; ++frame) {
        store.Showed(*title);
        for (const int x : {0, TextureStore::kPartWidth}) {
            for (const int y : {0, TextureStore::kPartHeight}) store.Drew({store.FirstPage(), {x, y, 1, 1}});
        }
        for (int i = 0; i < 3; ++i) store.Drew(store.Find(*pictures[next++ % pictures.size()], 1));
        store.NextFrame();
    }
    EXPECT_GT(next, pictures.size()) << "the pages were filled more than once";
    EXPECT_FALSE(lost);
}

TEST_F(Drawing, APictureShownSmallIsKeptHalvedUntilItIsShownLarge) {
    const Picture& coin = FindPicture("ui/icons#coin");
    const auto drawAt = [&](float scale) {
        return screen.Draw([&](Painter& painter) {
                         painter.DrawPicture(coin, Affine::From({0, 0}, 30, Vec2(scale)));
                     })
            .texelsUnpacked;
    };
    const auto middleRow = [&] {
        const Bitmap frame = screen.Capture();
        return std::vector(frame.Row(360).begin() + 600, frame.Row(360).begin() + 680);
    };
    const int whole = coin.width * coin.height;

    // The bake holds two texels to a design pixel, and this screen shows one pixel to a design pixel.
    EXPECT_EQ(drawAt(1), whole);
    const auto halved = middleRow();
    EXPECT_EQ(drawAt(1.2f), 0) << "a little larger is still sharp enough";
    EXPECT_EQ(drawAt(2), whole) << "shown larger, it is unpacked again whole";
    EXPECT_EQ(drawAt(1), 0) << "and then kept whole";

    const auto full = middleRow();
    int worst = 0;
    for (size_t x = 0; x < full.size(); ++x) {
        for (int shift = 0; shift < 24; shift += 8) {
            worst = std::max(worst, std::abs(int(full[x] >> shift & 255) - int(halved[x] >> shift & 255)));
        }
    }
    EXPECT_LT(worst, 48) << "halved, it looks as it did whole, in the same place";
}

TEST_F(Drawing, APictureHalvedBeforeIsHalvedAgainWhenItsPartWasEmptied) {
    StoreWindow window;
    TextureStore store(window.Renderer(), [](const Region&) {});
    const Picture &coin = FindPicture("ui/icons#coin"), &gem = FindPicture("ui/icons#gem");
    const auto halved = [](const Region& region, const Picture& picture) {
        return region.area.width == (picture.width + 1) / 2;
    };
    // A popup's picture is first seen small as the popup eases in, and then settles a little larger.
    ASSERT_TRUE(halved(store.Find(coin, 0.9f), coin));
    store.StartOver({});
    EXPECT_TRUE(halved(store.Find(coin, 1.2f), coin)) << "it comes back in a quarter of the room, as it was";
    EXPECT_FALSE(halved(store.Find(gem, 1.2f), gem)) << "one first seen at that size is unpacked whole";
    store.StartOver({});
    EXPECT_FALSE(halved(store.Find(coin, 2), coin)) << "shown much larger, it is whole";
}

TEST_F(Drawing, AStoreLetGoOfWhilePicturesAreBeingUnpackedForItWaitsForThem) {
    StoreWindow window;
    for (int round = 0; round < 3; ++round) {
        TextureStore store(window.Renderer(), [](const Region&) {});
        for (const Atlas* atlas : AtlasesStartingWith({"lands/"})) {
            for (const Picture& picture : atlas->pictures) store.Find(picture, 1);
        }
        // Gone as the lands' large pictures are unpacked from the texels it holds.
    }
}

TEST_F(Drawing, ADamagedPictureStopsTheGameWithItsName) {
    Picture damaged = FindPicture("ui/icons#coin");
    damaged.byteCount /= 2;
    try {
        screen.Draw([&](Painter& painter) {
            for (const Picture& picture : FindAtlas("ui/icons").pictures) painter.DrawPicture(picture, {});
            painter.DrawPicture(damaged, {});
        });
        FAIL() << "drew a damaged picture";
    } catch (const FatalError& error) {
        EXPECT_NE(std::string_view(error.what()).find("ui/icons#coin"), std::string_view::npos) << error.what();
    }
}

TEST_F(Drawing, APictureWhollyUnderALaterCoverIsNotEvenUnpacked) {
    const Picture& coin = FindPicture("ui/icons#coin");
    const auto drawUnder = [&](const Rect& cover) {
        return screen
            .Draw([&](Painter& painter) {
                painter.SetCovered(std::span(&cover, 1));
                painter.DrawPicture(coin, {});
                painter.SetCovered({});
            })
            .texelsUnpacked;
    };
    EXPECT_EQ(drawUnder(Rect::Centered({0, 0}, {100, 100})), 0);
    EXPECT_GT(drawUnder(Rect::Centered({40, 0}, {100, 100})), 0) << "a coin that shows at the edge is drawn";
}

TEST_F(Drawing, AWholePictureStretchedOverAnAreaIsFilledOnlyAboutWhatItPaints) {
    const Picture& disc = FindPicture("effects/shapes#disc");
    const Rect area = Rect::Centered({0, 0}, {400, 200});
    const auto stretched = [&] {
        return screen.Draw([&](Painter& painter) { painter.DrawQuad(&disc, area, kWholePicture, {}); });
    };
    stretched();  // The first sight of a picture starts to unpack it; its outline is found as it is.
    const float rectangle = area.Size().x * area.Size().y / (1280 * 720);
    EXPECT_LT(stretched().overdraw, 0.9f * rectangle);
    EXPECT_NE(At(0, 0), 0u);
    EXPECT_NE(At(150, 0), 0u) << "it is stretched to the whole area";
    EXPECT_EQ(At(195, 95), 0u);

    const Rect half{{0, 0}, {0.5f, 1}};
    const float part = screen.Draw([&](Painter& painter) { painter.DrawQuad(&disc, area, half, {}); }).overdraw;
    EXPECT_NEAR(part, rectangle, 1e-4) << "a part of a picture is drawn whole";
}

TEST_F(Drawing, ASlicedPictureStretchedFarIsUnpackedOnlyAsItsCornersNeed) {
    const Picture& frame = FindPicture("ui/frames#window");
    Widget& canvas = MakeCanvas(Instantiate("canvas"), 0);
    AddWidget<Image>(canvas, "window", Place::Sized(1000, 600), "ui/frames#window");
    // The corners are shown at a design pixel to a pixel, where the bake holds two texels: halved is sharp.
    EXPECT_EQ(screen.Draw(DrawWorld).texelsUnpacked, frame.width * frame.height)
        << "unpacked once, halved: its stretched edges and middle are plain, and do not ask for every texel";
}

TEST_F(Drawing, ADrawTooFaintToChangeAPixelIsLeftOut) {
    const auto washed = [&](float alpha) {
        return screen.Draw([&](Painter& painter) {
            painter.FillRect(Rect::Centered({0, 0}, {1280, 720}), Color::Hex(kRed));
            painter.FillRect(Rect::Centered({0, 0}, {1280, 720}), Color::Hex(kBlue).Faded(alpha));
        });
    };
    EXPECT_NEAR(washed(0.001f).overdraw, 1, 1e-4) << "under half a step of every channel, as a fade ends";
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_NEAR(washed(0.01f).overdraw, 2, 1e-4);
    EXPECT_NE(At(0, 0), kRed) << "a faint wash that shows is drawn";
}

TEST_F(Drawing, WhatIsFadedAsOneHidesItsOwnBackPartsAndLeavesWhatFollowsAsItWas) {
    // A short green square half behind a tall red one, faded to half over blue; then a plain white square.
    const auto scene = [](Painter& painter) {
        painter.FillRect(Rect::Centered({0, 0}, {1280, 720}), Color::Hex(kBlue));
        {
            const Painter::Scope scope(painter);
            painter.Fade(0.8f);  // As a page fading in would; with the figure's own, half.
            painter.DrawAsOne(0.625f, [](Painter& body) {
                body.FillRect({{-200, 0}, {0, 100}}, Color::Hex(kGreen));
                body.DrawAsOne(0.5f, [](Painter& inner) { inner.FillRect({{-100, 0}, {100, 200}}, Color::Hex(kRed)); });
                body.FillRect({{-100, 0}, {100, 200}}, Color::Hex(kRed));
            });
        }
        painter.FillRect({{300, -100}, {400, 0}}, kWhite);
    };
    const FrameStats stats = screen.Draw(scene);
    EXPECT_EQ(At(50, 150), 0x80007fu);  // Red at half over blue,
    EXPECT_EQ(At(-50, 50), 0x80007fu);  // with none of the green under it.
    EXPECT_EQ(At(-150, 50), 0x00807fu);
    EXPECT_EQ(At(-150, 150), kBlue) << "upside down";
    EXPECT_EQ(At(350, -50), 0xffffffu);
    EXPECT_GT(stats.overdraw, 1.0f);
}

/// Claims random pieces of a room until it is full, and says how much of it they took.
template <class Packer>
float FillWithoutOverlap() {
    const auto rect = [](const PixelRect& r) { return Rect{{r.x, r.y}, {r.x + r.width, r.y + r.height}}; };
    const PixelRect room{10, 20, 300, 200};
    Packer packer(room);
    Random random;
    std::vector<Rect> claimed;
    float used = 0;
    for (int i = 0; i < 400; ++i) {
        const auto area = packer.Claim(random.Int(1, 40), random.Int(1, 40));
        if (!area) continue;
        EXPECT_EQ(rect(*area).Intersection(rect(room)), rect(*area));
        for (const Rect& other : claimed) EXPECT_FALSE(other.Overlaps(rect(*area)));
        claimed.push_back(rect(*area));
        used += area->width * area->height;
    }
    return used / (room.width * room.height);
}

TEST(Skyline, FillsItsRoomWithoutOverlap) { EXPECT_GT(FillWithoutOverlap<Skyline>(), 0.7f); }

TEST(FreeRects, FillsItsRoomWithoutOverlap) { EXPECT_GT(FillWithoutOverlap<FreeRects>(), 0.8f); }

TEST(FreeRects, KeepsTheRoomBesideATallPieceForLaterOnes) {
    // A land's tree, then a layer as wide as the part, which must go below it: a skyline loses all beside the tree.
    FreeRects part({0, 0, 2048, 1536});
    ASSERT_TRUE(part.Claim(316, 636));
    ASSERT_TRUE(part.Claim(2042, 368));
    const std::optional<PixelRect> beside = part.Claim(1500, 600);
    ASSERT_TRUE(beside);
    EXPECT_GE(beside->x, 316);
    EXPECT_LE(beside->y + beside->height, 636);
    Skyline skyline({0, 0, 2048, 1536});
    skyline.Claim(316, 636);
    skyline.Claim(2042, 368);
    EXPECT_FALSE(skyline.Claim(1500, 600)) << "the case shows nothing";
}

TEST_F(Drawing, WhatACoverHidesIsLeftOutButWhatIsDrawnAfterItShows) {
    Instantiate("canvas", [](Object& canvas) {
        canvas.Add<Overlay>();
        canvas.AddChild("under").Add<Square>(kRed);  // 100 pixels wide, half of it under the cover
        canvas.AddChild("cover").Add<LeftHalfCover>();
        canvas.AddChild("over", {-100, 100}).Add<Square>(kBlue);
    });

    const float screen = 1280 * 720;
    EXPECT_NEAR(this->screen.Draw(DrawWorld).overdraw, (screen / 2 + 50 * 100 + 100 * 100) / screen, 1e-4);
    EXPECT_EQ(At(20, 0), kRed);
    EXPECT_EQ(At(-20, 0), kGreen);
    EXPECT_EQ(At(-100, 100), kBlue);
}

}  // namespace
}  // namespace ember
