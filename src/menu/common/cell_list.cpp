/*
 * Fills a scrolling grid with pooled cells, either one after another from a routine or all in one
 * call. Both ways start with Clear and then, for each entry, hand the cell from Append to the
 * caller's dresser along with its index. Clear and Append also switch the hint that stands in for
 * an empty list.
 */
#include "menu/common/cell_list.h"

#include "core/pools/poolers.h"

namespace ember {
namespace {

constexpr Flow kGrid = Flow::Grid(0, 8).Padded(10);
constexpr float kPopFromScale = 0.7f;
constexpr float kPopPerPause = 1.5f;
constexpr float kPauseShortening = 0.003f;
constexpr int kCellsPerStep = 12;  // Once the pauses are used up: a bag of hundreds is whole within a second.

}  // namespace

CellList::CellList(const Place& place) : ScrollView(place, kGrid) {
    color = theme::kLilac;
    Layout& column = AddLayout(object, "empty", Place::Fill(), Flow::Column(4));
    empty_ = column;
    Widget& emblem = AddWidget(column, "emblem", Place::Sized(190, 170));
    AddWash(emblem, "glow", Place::Sized(400, 340), "ui/frames#glow", theme::kLilac.WithAlpha(0.45f));
    emptyPicture_ = AddImage(emblem, "picture", Place::Fill(), {}, theme::kLilac);  // Dim, unlike a prize.
    emptyTxt_ = AddText(column, "emptyTxt", Place::Sized(Size().x - 40, 64), "",
                        theme::kLabel.Size(23).Tint(theme::kMuted).Wrapped());
}

void CellList::SetEmptyHint(std::string_view hint, std::string_view picture) {
    emptyTxt_->SetText(hint);
    emptyPicture_->SetPicture(picture);
    // The parent is the emblem, so without a picture its glow goes too.
    emptyPicture_->object.Parent()->SetActive(!picture.empty());
}

void CellList::Deal(UiItemType key, int count, Dresser dress) {
    Clear();
    SetNormalizedPosition(0);
    // The routine owns the dresser, as it runs on after this call; whatever the dresser refers to
    // must last as long.
    animRoutine_ = StartRoutine(SpawnAnimation(key, count, std::move(dress)));
}

void CellList::Rebuild(UiItemType key, int count, const Dresser& dress) {
    Clear();
    for (int i = 0; i < count; ++i) dress(Append(key, 0), i);
}

Object& CellList::Append(UiItemType key, float seconds) {
    empty_->Hide();
    Object& cell = UIItemPooller::ins->GetObject(key, content.object);
    if (seconds > 0) PopIn(cell.Get<Widget>(), seconds);
    return cell;
}

void CellList::Clear() {
    animRoutine_.Stop();
    content.HideChildren();
    empty_->Show();
}

Routine CellList::SpawnAnimation(UiItemType key, int count, Dresser dress) {
    for (int i = 0; i < count; ++i) {
        // With the default 0.05 the pause is 0.002 at index 16 and negative from 17 on. Those
        // later cells skip the pop, and only indexes 24, 36 and so on still wait, for zero
        // seconds.
        const float pause = waitItemTime - i * kPauseShortening;
        dress(Append(key, pause * kPopPerPause), i);
        if (pause > 0 || i % kCellsPerStep == 0) co_await Seconds{std::max(pause, 0.f)};
    }
}

void PopIn(Widget& widget, float seconds, float scale) {
    // A reused cell may still be growing from its last pop, and that tween would fight the new
    // one.
    KillTweensOf(widget.object);
    widget.object.SetLocalScale(scale * kPopFromScale);
    widget.ScaleTo(widget.object, {scale, scale}, seconds).SetEase(Ease::OutBack);
}

}  // namespace ember
