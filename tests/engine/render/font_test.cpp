#include "engine/render/font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ember {
namespace {

/// The columns of a row that hold any cover.
int CoveredWidth(const Bitmap& bitmap, int y) {
    int first = bitmap.Width(), last = -1;
    for (int x = 0; x < bitmap.Width(); ++x) {
        if (bitmap.Row(y)[x] >> 24 > 0) first = std::min(first, x), last = x;
    }
    return last - first + 1;
}

TEST(Font, AnOutlineReachesItsWidthAllRoundTheLettersAndKeepsThemInPlace) {
    for (const int outline : {1, 3, 6}) {
        const Lettering letters = SetLine("HI", Font::Bold, 80, 0);
        const Lettering outlined = SetLine("HI", Font::Bold, 80, outline);
        EXPECT_NEAR(outlined.bitmap.Width(), letters.bitmap.Width() + 2 * outline, 1) << outline;
        EXPECT_NEAR(outlined.bitmap.Height(), letters.bitmap.Height() + 2 * outline, 1) << outline;
        EXPECT_NEAR(outlined.left, letters.left - outline, 1) << outline;
        EXPECT_NEAR(outlined.top, letters.top + outline, 1) << outline;
        // Through the middle of the letters, the outline adds its width at either end.
        const int middle = outlined.bitmap.Height() / 2;
        EXPECT_NEAR(CoveredWidth(outlined.bitmap, middle),
                    CoveredWidth(letters.bitmap, letters.bitmap.Height() / 2) + 2 * outline, 1)
            << outline;
    }
}

}  // namespace
}  // namespace ember
