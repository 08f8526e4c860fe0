#pragma once

#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace ember {

/// Hands out the room of a rectangle piece by piece, keeping every largest free rectangle left: room passed over beside
/// a tall piece stays for the pieces that come later. Each goes where it leaves the least on its shorter side.
///
/// Pictures come in any shapes and in no order, a land's full-width layers among tall trees, where a skyline would lose
/// what lies beside each tree.
class FreeRects {
public:
    explicit FreeRects(const PixelRect& room) : room_(room), free_{room} {}

    std::optional<PixelRect> Claim(int width, int height);
    void Clear() { *this = FreeRects(room_); }

private:
    void Split(const PixelRect& claimed);

    PixelRect room_;
    std::vector<PixelRect> free_;
};

}  // namespace ember
