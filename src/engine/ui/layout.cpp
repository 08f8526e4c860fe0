/*
 * Lines up the shown child widgets in two walks over the same lines: the first adds up their
 * lengths, the second needs that sum to justify the run and place the cells.
 */
#include "engine/ui/layout.h"

namespace ember {

void Layout::Arrange() {
    const int along = flow.axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    float laneWidth = 0;
    cells_.clear();
    for (const Object* child : object.Children()) {
        Widget* cell = child->ActiveSelf() && !child->IsDestroyed() ? child->Find<Widget>() : nullptr;
        if (!cell) continue;
        cell->isCell_ = true;
        cells_.push_back(cell);
        laneWidth = std::max(laneWidth, cell->Size()[across]);
    }

    const float pitch = std::max(laneWidth + flow.gap, 1.f);
    // A row of lanes has one gap fewer than it has lanes, so one is added back before dividing:
    // 430 wide with padding and gap 10 and cells of 100 gives 420 / 110, so 3 lanes.
    const float room = Size()[across] - 2 * flow.padding + flow.gap;
    const size_t lanes = std::max(1, flow.lanes > 0 ? flow.lanes : static_cast<int>(room / pitch));
    const auto lineFrom = [&](size_t first) {
        return std::span(cells_).subspan(first, std::min(lanes, cells_.size() - first));
    };
    const auto lengthOf = [&](std::span<Widget*> line) {
        float length = 0;
        for (const Widget* cell : line) length = std::max(length, cell->Size()[along]);
        return length;
    };

    // One gap short, since each line below adds one after itself.
    contentLength_ = 2 * flow.padding - (cells_.empty() ? 0 : flow.gap);
    for (size_t first = 0; first < cells_.size(); first += lanes)
        contentLength_ += lengthOf(lineFrom(first)) + flow.gap;

    const float slackBefore = flow.justify == Justify::Start ? 0 : flow.justify == Justify::Center ? 0.5f : 1;
    float cursor = flow.padding - Size()[along] / 2 + (Size()[along] - contentLength_) * slackBefore;
    for (size_t first = 0; first < cells_.size(); first += lanes) {
        const std::span line = lineFrom(first);
        const float length = lengthOf(line);
        Vec2 rightAndDown;
        rightAndDown[along] = cursor + length / 2;
        // The centre of the first lane: three lanes at a pitch of 110 lie at -110, 0 and 110.
        rightAndDown[across] = (1.f - lanes) * pitch / 2;
        for (Widget* cell : line) {
            // A child that stretches across the layout goes on doing so.
            Place place = cell->GetPlace();
            place.anchor = {0.5f, 0.5f};
            place.offset = {rightAndDown.x, -rightAndDown.y};
            cell->SetPlace(place);
            rightAndDown[across] += pitch;
        }
        cursor += length + flow.gap;
    }
}

void Layout::HideChildren() {
    // Walks a copy, as hiding a child may change the list.
    for (Object* child : std::vector(object.Children())) child->Hide();
}

}  // namespace ember
