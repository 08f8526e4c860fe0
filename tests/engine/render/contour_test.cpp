#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/contour.h"

namespace ember {
namespace {

constexpr int kSize = 480;
constexpr int kMargin = 3;  // Clear texels around the picture, as the atlases keep them.

/// A picture painted where `inside` holds, at points from -1 to 1 each way, y up.
Bitmap Painted(bool (*inside)(Vec2)) {
    Bitmap bitmap(kSize + 2 * kMargin, kSize + 2 * kMargin);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 at = Vec2{x + 0.5f, kSize - y - 0.5f} / (kSize / 2.f) - Vec2(1);
            if (inside(at)) bitmap.Row(kMargin + y)[kMargin + x] = 0x80ffffff;
        }
    }
    return bitmap;
}

bool InRing(Vec2 at, Vec2 center, float outer, float inner) {
    const float distance = Distance(at, center);
    return distance < outer && distance > inner;
}

// Shapes, at points from -1 to 1 each way.
bool Disc(Vec2 at) { return Length(at) < 1; }
bool Ring(Vec2 at) { return InRing(at, {0, 0}, 1, 0.8f); }
bool FlatRing(Vec2 at) { return InRing(at * Vec2{1, 4}, {0, -3}, 1, 0.75f); }
bool TwoRings(Vec2 at) { return InRing(at, {-0.4f, 0.5f}, 0.5f, 0.35f) || InRing(at, {0.4f, -0.5f}, 0.5f, 0.35f); }
bool Hill(Vec2 at) { return at.y < 0.3f * std::sin(at.x * 5) - 0.2f; }
bool Spikes(Vec2 at) {
    return at.y < -0.6f || (std::fmod(at.x + 1, 0.11f) < 0.015f && at.y < 0.8f * std::sin(at.x * 3));
}
bool Bar(Vec2 at) { return std::abs(at.y) < 0.1f; }
bool Square(Vec2) { return true; }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float ab = Cross(b - a, p - a), bc = Cross(c - b, p - b), ca = Cross(a - c, p - c);
    constexpr float kEdge = 1e-6f;
    return (ab >= -kEdge && bc >= -kEdge && ca >= -kEdge) || (ab <= kEdge && bc <= kEdge && ca <= kEdge);
}

/// Painted texels that no triangle of the contour covers.
int Uncovered(const Bitmap& bitmap, const Contour& contour) {
    int missed = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (bitmap.Row(kMargin + y)[kMargin + x] >> 24 == 0) continue;
            const Vec2 uv{(x + 0.5f) / kSize, 1 - (y + 0.5f) / kSize};
            bool covered = false;
            for (size_t i = 0; i < contour.indices.size() && !covered; i += 3) {
                covered = InTriangle(uv, contour.corners[contour.indices[i]], contour.corners[contour.indices[i + 1]],
                                     contour.corners[contour.indices[i + 2]]);
            }
            missed += !covered;
        }
    }
    return missed;
}

TEST(ContourTest, HugsWhatIsPaintedWithFewTrianglesWhereItCanAndLeavesOpenTheHoleOfARing) {
    struct Case {
        const char* shape;
        bool (*inside)(Vec2);
        float mostShare;     // Of the whole picture; 0 when filling the whole rectangle costs the least.
        size_t mostCorners;  // A round or pointed shape needs only a hull of a few sides.
    };
    const Case cases[] = {
        {"disc", Disc, 0.83f, 16},
        {"ring", Ring, 0.45f, 200},
        {"flat ring on the ground", FlatRing, 0.2f, 200},
        {"two rings, one above the other", TwoRings, 0.6f, 200},
        {"hill under an empty sky", Hill, 0.52f, 200},
        {"thin spikes between the posts", Spikes, 0.7f, 200},
        {"bar across the middle", Bar, 0.15f, 8},
        {"full square", Square, 0, 0},
    };
    for (const Case& c : cases) {
        const Bitmap bitmap = Painted(c.inside);
        const Contour contour = TraceOutlines(bitmap, {kMargin, kMargin, kSize, kSize}, Vec2(kSize)).Cheapest(1);
        if (c.mostShare == 0) {
            EXPECT_TRUE(contour.Empty()) << c.shape;
            continue;
        }
        EXPECT_EQ(Uncovered(bitmap, contour), 0) << c.shape;
        EXPECT_LT(contour.Share(), c.mostShare) << c.shape;
        EXPECT_LE(contour.corners.size(), c.mostCorners) << c.shape;
    }
}

TEST(ContourTest, APictureShownSmallIsFilledWholeForItsOutlinesEdgesWouldCostMoreThanTheyCouldSpare) {
    const Outlines outlines = TraceOutlines(Painted(Disc), {kMargin, kMargin, kSize, kSize}, Vec2(40));
    EXPECT_TRUE(outlines.Cheapest(1).Empty());
    EXPECT_FALSE(outlines.Cheapest(12 * 12).Empty());
    // A ring spares its hole at sizes where a disc spares too little.
    EXPECT_LT(TraceOutlines(Painted(Ring), {kMargin, kMargin, kSize, kSize}, Vec2(40)).Cheapest(3 * 3).Share(), 0.6f);
}

}  // namespace
}  // namespace ember
