#include "engine/render/contour.h"

#include <algorithm>
#include <ranges>

#include "engine/base/run_together.h"

namespace ember {
namespace {

constexpr int kBandWidth = 24;
constexpr int kFewestBands = 8;
constexpr int kMostBands = 32;
constexpr float kWorthwhileShare = 0.88f;

/// The posts of a larger picture are found on several threads.
constexpr int kTexelsTracedAlone = 1 << 18;
constexpr unsigned kMostThreads = 4;

/// Filtering spreads a texel this far.
constexpr int kBleed = 2;

/// A hole is left open where it is this much of the height painted about it, and a few texels at least.
constexpr float kHoleShare = 0.2f;
constexpr int kFewestHoleRows = 8;

/// What is painted about a post, in rows from the top of the picture: all from `top` to `bottom` but the clear rows
/// from `holeTop` to `holeBottom`. Where there is no hole those meet, and the post's two halves join there.
struct Post {
    int top, holeTop, holeBottom, bottom;

    bool Empty() const { return top >= bottom; }
    bool Hollow() const { return holeTop < holeBottom; }
};

bool IsClear(std::uint32_t pixel) { return pixel >> 24 == 0; }

/// Over the columns from `left` to `right`; `painted` is room for a flag a row.
Post PostOver(const Bitmap& bitmap, const PixelRect& area, int left, int right, std::vector<char>& painted) {
    painted.resize(area.height);
    for (int y = 0; y < area.height; ++y) {
        painted[y] = !std::ranges::all_of(bitmap.Row(area.y + y).subspan(area.x + left, right - left), IsClear);
    }
    const auto first = std::ranges::find(painted, 1);
    if (first == painted.end()) return {area.height, area.height, area.height, area.height};
    const auto top = static_cast<int>(first - painted.begin());
    const auto last = static_cast<int>(painted.rend() - std::ranges::find(painted | std::views::reverse, 1)) - 1;

    int holeTop = 0, holeBottom = 0;
    for (int y = top; y <= last; ++y) {
        int end = y;
        while (!painted[end]) ++end;  // The last row is painted.
        if (end - y > holeBottom - holeTop) std::tie(holeTop, holeBottom) = std::pair{y, end};
        y = end;
    }
    Post post{std::max(top - kBleed, 0), holeTop + kBleed, holeBottom - kBleed,
              std::min(last + 1 + kBleed, area.height)};
    const float fewest = std::max(static_cast<float>(kFewestHoleRows), kHoleShare * (post.bottom - post.top));
    if (static_cast<float>(post.holeBottom - post.holeTop) < fewest) post.holeTop = post.holeBottom = post.top;
    return post;
}

/// Between two posts, an upper quad runs from their tops to their holes and a lower one from their holes to their
/// bottoms. They cover all that is painted between the posts if the holes of two hollow posts overlap, and a solid
/// post's halves join inside the holes beside it. False if that cannot be had.
bool JoinHalves(std::vector<Post>& posts) {
    for (size_t i = 0; i < posts.size(); ++i) {
        Post& post = posts[i];
        if (post.Hollow() || post.Empty()) continue;
        int low = post.top, high = post.bottom;
        for (const size_t beside : {i - 1, i + 1}) {
            if (beside >= posts.size() || !posts[beside].Hollow()) continue;
            low = std::max(low, posts[beside].holeTop);
            high = std::min(high, posts[beside].holeBottom);
        }
        if (low > high) return false;
        post.holeTop = post.holeBottom = (low + high) / 2;
    }
    for (size_t i = 0; i + 1 < posts.size(); ++i) {
        const Post &a = posts[i], &b = posts[i + 1];
        if (a.Hollow() && b.Hollow() && (a.holeBottom < b.holeTop || b.holeBottom < a.holeTop)) return false;
    }
    return true;
}

Contour Build(const std::vector<Post>& posts, int height, bool withHoles) {
    Contour contour;
    const auto bands = static_cast<float>(posts.size() - 1);
    for (size_t i = 0; i < posts.size(); ++i) {
        const Post& post = posts[i];
        for (const int row : {post.top, post.holeTop, post.holeBottom, post.bottom}) {
            contour.corners.push_back({static_cast<float>(i) / bands, 1 - static_cast<float>(row) / height});
        }
    }
    const auto quad = [&](size_t a, size_t b, size_t c, size_t d) {
        for (const size_t corner : {a, b, c, a, c, d}) contour.indices.push_back(static_cast<std::uint16_t>(corner));
    };
    for (size_t i = 0; i + 1 < posts.size(); ++i) {
        const size_t left = 4 * i, right = 4 * (i + 1);
        if (!withHoles || (!posts[i].Hollow() && !posts[i + 1].Hollow())) {
            quad(left, left + 3, right + 3, right);
        } else {
            quad(left, left + 1, right + 1, right);
            quad(left + 2, left + 3, right + 3, right + 2);
        }
    }
    return contour;
}

}  // namespace

float Contour::Share() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = corners[indices[i]], b = corners[indices[i + 1]], c = corners[indices[i + 2]];
        area += std::abs(Cross(b - a, c - a)) / 2;
    }
    return area;
}

Contour TraceContour(const Bitmap& bitmap, const PixelRect& area) {
    const int bands = std::clamp(area.width / kBandWidth, kFewestBands, kMostBands);
    std::vector<Post> posts(bands + 1);
    const bool large = area.width * area.height > kTexelsTracedAlone;
    RunTogether(posts.size(), large ? kMostThreads : 1, [&](size_t i) {
        // A post spans all that is painted in the bands on both its sides, so no edge between two posts cuts any off.
        const int post = static_cast<int>(i);
        std::vector<char> painted;
        posts[i] = PostOver(bitmap, area, std::max(area.width * (post - 1) / bands - kBleed, 0),
                            std::min(area.width * (post + 1) / bands + kBleed, area.width), painted);
    });
    const bool holes = std::ranges::any_of(posts, &Post::Hollow) && JoinHalves(posts);
    Contour contour = Build(posts, area.height, holes);
    return contour.Share() < kWorthwhileShare ? contour : Contour{};
}

}  // namespace ember
