/*
 * Deals reward tiles in a chain: Deal schedules the first ShowDropItem, and each tile it sets up
 * gets a callback to ShowDropItem for the next, until tiles_ has caught up with items_. items_
 * holds the whole deal from the start, so tiles_.size() is also the index of the next tile.
 */
#include "modes/rewards/reward_board.h"

#include "core/pools/poolers.h"
#include "core/pools/ui_item_type.h"
#include "core/screen/theme.h"
#include "modes/rewards/drop_item_ui.h"

namespace ember {
namespace {

constexpr int kMostInOneRow = 6;
constexpr float kLargestTile = 128;
constexpr float kGap = 10;

}  // namespace

RewardBoard::RewardBoard(const Place& place) : Image(place, theme::kWellFrame) {}

void RewardBoard::Deal(std::vector<DropItem> items, float delay) {
    Clear();
    items_ = std::move(items);
    firstTile_ = DelayedCall(delay, [this] { ShowDropItem(); });
}

void RewardBoard::ChangeValue(size_t tile, int value) {
    if (tile >= items_.size()) return;
    items_[tile].value = value;
    // A tile still to be dealt needs nothing more, since ShowDropItem reads its amount from items_
    // when its turn comes.
    if (tile >= tiles_.size()) return;
    // The newest tile is the one that asks for the next, so it keeps that duty.
    tiles_[tile]->SetUP(items_[tile], tile + 1 == tiles_.size() ? Action([this] { ShowDropItem(); }) : Action());
}

void RewardBoard::Clear() {
    firstTile_.Kill();
    for (const Ref<DropItemUI>& tile : std::exchange(tiles_, {})) tile->Hide();
    items_.clear();
}

void RewardBoard::ShowDropItem() {
    const size_t next = tiles_.size();
    if (next >= items_.size()) return;
    auto& tile = UIItemPooller::ins->GetObject<DropItemUI>(UiItemType::DropItem, object);
    // Listed before SetUP, so that the callback finds the index already moved on.
    tiles_.emplace_back(tile);
    tile.SetPlace(PlaceOf(static_cast<int>(next)));
    tile.SetUP(items_[next], [this] { ShowDropItem(); });
}

/// Every tile has its final place from the start, so that those already dealt never shift.
Place RewardBoard::PlaceOf(int tile) const {
    const int count = static_cast<int>(items_.size());
    const int rows = count <= kMostInOneRow ? 1 : 2;
    // Eight tiles split into six above and two below.
    const int inTopRow = rows == 1 ? count : count / 2 + 2;
    const Vec2 room = Size() - kGap;
    // The widest row sets the pitch for both. The gap taken off Size() here and off each tile
    // below leaves a margin of kGap at the edges.
    const float pitch = std::min({kLargestTile + kGap, room.x / inTopRow, room.y / rows});

    const int row = tile < inTopRow ? 0 : 1;
    const int column = tile - row * inTopRow;
    const int inThisRow = row == 0 ? inTopRow : count - inTopRow;
    // Offsets from the middle in tiles: a row of three gives -1, 0 and 1, and two rows give 0.5
    // and -0.5.
    const Vec2 centre{column - (inThisRow - 1) / 2.f, (rows - 1) / 2.f - row};
    return Place::Center(centre * pitch, Vec2(pitch - kGap));
}

}  // namespace ember
