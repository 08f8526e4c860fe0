#include "engine/render/contour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/base/run_together.h"

namespace ember {
namespace {

constexpr int kBandWidth = 24;
constexpr int kFewestBands = 8;
constexpr int kMostBands = 32;

/// Along an edge inside an outline, every block is shaded twice; along its rim, half a block is shaded for nothing.
/// Narrow bands can cost more than the clear pixels they spare.
constexpr float kBlockSide = 4;
constexpr float kRimCost = kBlockSide / 2, kSeamCost = kBlockSide;

/// Hulls of so many sides: the fewer, the fewer triangles; the more, the closer they come.
constexpr int kFewSides = 8, kManySides = 16;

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

/// The rows of one column that filtering may paint: from `top` to one short of `bottom`, none when they meet.
struct Reach {
    int top, bottom;

    bool Clear() const { return top >= bottom; }
};

/// What each column of `area` paints, spread as far as filtering spreads a texel each way.
std::vector<Reach> ColumnReaches(const Bitmap& bitmap, const PixelRect& area) {
    const bool large = area.width * area.height > kTexelsTracedAlone;
    const size_t strips = large ? kMostThreads : 1;
    std::vector<std::vector<Reach>> found(strips, std::vector<Reach>(area.width, {area.height, 0}));
    RunTogether(strips, kMostThreads, [&](size_t strip) {
        std::vector<Reach>& reaches = found[strip];
        const auto first = static_cast<int>(area.height * strip / strips);
        const auto end = static_cast<int>(area.height * (strip + 1) / strips);
        for (int y = first; y < end; ++y) {
            const auto row = bitmap.Row(area.y + y).subspan(area.x, area.width);
            for (int x = 0; x < area.width; ++x) {
                if (IsClear(row[x])) continue;
                reaches[x].top = std::min(reaches[x].top, y);
                reaches[x].bottom = y + 1;
            }
        }
    });
    std::vector<Reach> spread(area.width, {area.height, 0});
    for (int x = 0; x < area.width; ++x) {
        for (const std::vector<Reach>& reaches : found) {
            for (int from = std::max(x - kBleed, 0); from <= std::min(x + kBleed, area.width - 1); ++from) {
                if (reaches[from].Clear()) continue;
                spread[x].top = std::min(spread[x].top, std::max(reaches[from].top - kBleed, 0));
                spread[x].bottom = std::max(spread[x].bottom, std::min(reaches[from].bottom + kBleed, area.height));
            }
        }
    }
    return spread;
}

/// Brings the tops and bottoms of the posts in to what is painted at their columns, then moves the two ends of each
/// edge out together until the edge clears all that is painted under it. Posts that spanned all that is painted in
/// both their bands would leave a round picture's outline little smaller than its square.
void HugReaches(std::vector<Post>& posts, const std::vector<Reach>& reaches, int height) {
    const auto bands = static_cast<float>(posts.size() - 1);
    const auto width = static_cast<float>(reaches.size());
    const auto columnOf = [&](float x) { return std::clamp(static_cast<int>(x), 0, static_cast<int>(width) - 1); };
    std::vector<float> tops(posts.size()), bottoms(posts.size());
    for (size_t i = 0; i < posts.size(); ++i) {
        const Reach reach = reaches[columnOf(width * static_cast<float>(i) / bands)];
        tops[i] = static_cast<float>(reach.top);
        bottoms[i] = static_cast<float>(reach.bottom);
    }
    for (size_t band = 0; band + 1 < posts.size(); ++band) {
        const float left = width * static_cast<float>(band) / bands;
        const float right = width * static_cast<float>(band + 1) / bands;
        float raise = 0, lower = 0;
        auto highest = static_cast<float>(height), lowest = 0.f;
        for (int x = columnOf(left); x < static_cast<int>(std::ceil(right)); ++x) {
            const Reach reach = reaches[x];
            if (reach.Clear()) continue;
            highest = std::min(highest, static_cast<float>(reach.top));
            lowest = std::max(lowest, static_cast<float>(reach.bottom));
            for (const float at : {std::max(static_cast<float>(x), left), std::min(static_cast<float>(x + 1), right)}) {
                const float along = (at - left) / (right - left);
                raise = std::max(raise, std::lerp(tops[band], tops[band + 1], along) - static_cast<float>(reach.top));
                lower = std::max(lower,
                                 static_cast<float>(reach.bottom) - std::lerp(bottoms[band], bottoms[band + 1], along));
            }
        }
        // An edge that would leave the picture lies flat at the band's reach instead, which also clears it.
        const auto shift = [&](std::vector<float>& ends, float by, auto flatten) {
            const float first = ends[band] + by, second = ends[band + 1] + by;
            if (std::min(first, second) >= 0 && std::max(first, second) <= static_cast<float>(height)) {
                ends[band] = first;
                ends[band + 1] = second;
                return;
            }
            for (const size_t post : {band, band + 1}) ends[post] = flatten(ends[post]);
        };
        shift(tops, -raise, [&](float end) { return std::min(end, highest); });
        shift(bottoms, lower, [&](float end) { return std::max(end, lowest); });
    }
    for (size_t i = 0; i < posts.size(); ++i) {
        Post& post = posts[i];
        int top = std::clamp(static_cast<int>(std::floor(tops[i])), 0, height);
        int bottom = std::clamp(static_cast<int>(std::ceil(bottoms[i])), 0, height);
        // Where nothing is painted by a post, its ends may cross; meeting between them widens both edges.
        if (top > bottom) top = bottom = (top + bottom) / 2;
        if (post.Hollow()) {
            top = std::min(top, post.holeTop);
            bottom = std::max(bottom, post.holeBottom);
        }
        post.top = top;
        post.bottom = bottom;
        if (!post.Hollow()) post.holeTop = post.holeBottom = top;
    }
}

/// `texels` is the picture's width and height.
Contour Build(const std::vector<Post>& posts, Vec2 texels, bool withHoles) {
    const float height = texels.y;
    Contour contour;
    const auto bands = static_cast<float>(posts.size() - 1);
    for (size_t i = 0; i < posts.size(); ++i) {
        const Post& post = posts[i];
        const auto add = [&](int row) {
            contour.corners.push_back({static_cast<float>(i) / bands, 1 - static_cast<float>(row) / height});
        };
        add(post.top);
        if (withHoles) {
            add(post.holeTop);
            add(post.holeBottom);
        }
        add(post.bottom);
    }
    // A band's quad is cut along its shorter diagonal: the pixels along it are shaded twice.
    const auto quad = [&](size_t a, size_t b, size_t c, size_t d) {
        const auto apart = [&](size_t from, size_t to) {
            return Distance(contour.corners[from] * texels, contour.corners[to] * texels);
        };
        if (apart(b, d) < apart(a, c)) std::tie(a, b, c, d) = std::tuple{b, c, d, a};
        for (const size_t corner : {a, b, c, a, c, d}) contour.indices.push_back(static_cast<std::uint16_t>(corner));
    };
    // The corners of a post run from its top down: top, then the hole's top and bottom if any, then bottom.
    const size_t perPost = withHoles ? 4 : 2, last = perPost - 1;
    for (size_t i = 0; i + 1 < posts.size(); ++i) {
        const size_t left = perPost * i, right = perPost * (i + 1);
        if (!withHoles || (!posts[i].Hollow() && !posts[i + 1].Hollow())) {
            quad(left, left + last, right + last, right);
        } else {
            quad(left, left + 1, right + 1, right);
            quad(left + 2, left + 3, right + 3, right + 2);
        }
    }
    return contour;
}

/// Cuts the convex outline `polygon`, whose corners run round it, into the triangles whose seams are the shortest in
/// all, with `size` pixels to its whole width and height: every pixel along a seam is shaded twice.
void Triangulate(Contour& polygon, Vec2 size) {
    const size_t count = polygon.corners.size();
    const auto chord = [&](size_t a, size_t b) {
        const bool side = b == a + 1 || (a == 0 && b == count - 1);
        return side ? 0.f : Distance(polygon.corners[a] * size, polygon.corners[b] * size);
    };
    // seams[a][b]: the least length of seams among the corners from a to b; `apex` the third corner of the triangle
    // on the chord from a to b that has it.
    std::vector<std::vector<float>> seams(count, std::vector<float>(count, 0));
    std::vector<std::vector<size_t>> apex(count, std::vector<size_t>(count, 0));
    for (size_t span = 2; span < count; ++span) {
        for (size_t a = 0; a + span < count; ++a) {
            const size_t b = a + span;
            seams[a][b] = std::numeric_limits<float>::max();
            for (size_t k = a + 1; k < b; ++k) {
                const float length = seams[a][k] + seams[k][b] + chord(a, k) + chord(k, b);
                if (length < seams[a][b]) std::tie(seams[a][b], apex[a][b]) = std::pair{length, k};
            }
        }
    }
    const auto cut = [&](const auto& self, size_t a, size_t b) -> void {
        if (b < a + 2) return;
        const size_t k = apex[a][b];
        for (const size_t corner : {a, k, b}) polygon.indices.push_back(static_cast<std::uint16_t>(corner));
        self(self, a, k);
        self(self, k, b);
    };
    cut(cut, 0, count - 1);
}

/// The outline whose `sides` sides face evenly spaced ways round, each as close as it comes to what is painted: few
/// triangles, for round and pointed shapes. Empty if nothing is painted.
Contour Hull(const std::vector<Reach>& reaches, int height, int sides) {
    std::vector<Vec2> facing(sides);
    std::vector<float> reach(sides, std::numeric_limits<float>::lowest());
    for (int i = 0; i < sides; ++i) {
        facing[i] = Direction(360.f * static_cast<float>(i) / static_cast<float>(sides));
    }
    for (size_t column = 0; column < reaches.size(); ++column) {
        if (reaches[column].Clear()) continue;
        const auto x = static_cast<float>(column);
        const auto high = static_cast<float>(reaches[column].top), low = static_cast<float>(reaches[column].bottom);
        for (const Vec2 at : {Vec2{x, high}, Vec2{x + 1, high}, Vec2{x, low}, Vec2{x + 1, low}}) {
            for (int i = 0; i < sides; ++i) reach[i] = std::max(reach[i], glm::dot(at, facing[i]));
        }
    }
    if (reach[0] == std::numeric_limits<float>::lowest()) return {};

    Contour hull;
    const Vec2 size{static_cast<float>(reaches.size()), static_cast<float>(height)};
    const auto add = [&](Vec2 uv) {
        if (hull.corners.empty() || Distance(uv, hull.corners.back()) > 1e-6f) hull.corners.push_back(uv);
    };
    for (int i = 0; i < sides; ++i) {
        // Where this side meets the next, in texels with rows running down.
        const Vec2 a = facing[i], b = facing[(i + 1) % sides];
        const float ra = reach[i], rb = reach[(i + 1) % sides], across = Cross(a, b);
        const Vec2 corner = glm::clamp(Vec2{ra * b.y - rb * a.y, a.x * rb - b.x * ra} / across, Vec2(0), size);
        add({corner.x / size.x, 1 - corner.y / size.y});
    }
    if (hull.corners.size() > 1 && Distance(hull.corners.back(), hull.corners.front()) <= 1e-6f) {
        hull.corners.pop_back();
    }
    if (hull.corners.size() >= 3) Triangulate(hull, size);
    return hull;
}

/// At the picture's own size, `size` pixels.
Outlines::Way Priced(Contour outline, Vec2 size) {
    if (outline.Empty()) return {{}, size.x * size.y, kRimCost * 2 * (size.x + size.y) + kSeamCost * Length(size)};
    std::vector<std::pair<std::uint16_t, std::uint16_t>> edges;
    for (size_t i = 0; i + 2 < outline.indices.size(); i += 3) {
        for (size_t side = 0; side < 3; ++side) {
            const std::uint16_t a = outline.indices[i + side], b = outline.indices[i + (side + 1) % 3];
            edges.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::ranges::sort(edges);
    float wasted = 0;
    for (size_t i = 0; i < edges.size();) {
        const bool seam = i + 1 < edges.size() && edges[i + 1] == edges[i];
        const auto [a, b] = edges[i];
        wasted += (seam ? kSeamCost : kRimCost) * Length((outline.corners[a] - outline.corners[b]) * size);
        i += seam ? 2 : 1;
    }
    const float area = outline.Share() * size.x * size.y;
    return {std::move(outline), area, wasted};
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

const Contour& Outlines::Cheapest(float pixels) const {
    static const Contour kWhole;
    if (ways.empty()) return kWhole;
    // Areas grow with the pixels each of the picture's own covers, edges with their side.
    const auto cost = [side = std::sqrt(pixels), pixels](const Way& way) {
        return way.area * pixels + way.edges * side;
    };
    return std::ranges::min_element(ways, {}, cost)->contour;
}

Outlines TraceOutlines(const Bitmap& bitmap, const PixelRect& area, Vec2 size) {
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
    const std::vector<Reach> reaches = ColumnReaches(bitmap, area);
    HugReaches(posts, reaches, area.height);
    const bool holes = std::ranges::any_of(posts, &Post::Hollow) && JoinHalves(posts);
    Outlines outlines;
    outlines.ways.push_back(Priced({}, size));
    for (Contour outline : {Build(posts, {static_cast<float>(area.width), static_cast<float>(area.height)}, holes),
                            Hull(reaches, area.height, kFewSides), Hull(reaches, area.height, kManySides)}) {
        if (!outline.Empty()) outlines.ways.push_back(Priced(std::move(outline), size));
    }
    return outlines;
}

}  // namespace ember
