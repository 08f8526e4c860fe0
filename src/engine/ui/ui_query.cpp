/*
 * Answers what the player can see and touch by walking the object tree afresh on each call;
 * nothing is cached, so a result holds only for the moment it was taken. Canvases() lists the
 * running overlays in draw order. VisibleWidgets() walks them forwards, and the text, button and
 * name queries filter its list. WidgetAt() walks the same canvases and their children backwards,
 * so that what is drawn last is asked first. TouchReaches() joins the two sides by asking who
 * takes a touch at the centre of a widget's visible part.
 */
#include "engine/ui/ui_query.h"

#include <ranges>

#include "engine/platform/screen.h"
#include "engine/render/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

Rect WholeScreen() { return Rect::Centered({0, 0}, ScreenSize()); }

// The walk goes no deeper than the first overlay on a branch, running or not, so an overlay inside
// another is not listed separately.
void CollectCanvases(const Object& object, std::vector<const Overlay*>& canvases) {
    if (!object.IsActive()) return;
    if (const Overlay* canvas = object.Find<Overlay>()) {
        if (canvas->IsRunning()) canvases.push_back(canvas);
        return;
    }
    for (const Object* child : object.Children()) CollectCanvases(*child, canvases);
}

/// In the order they are drawn.
std::vector<const Overlay*> Canvases() {
    std::vector<const Overlay*> canvases;
    for (const Object* root : World::Current().Roots()) CollectCanvases(*root, canvases);
    // Stable, so that overlays with an equal sortingOrder stay in tree order.
    std::ranges::stable_sort(canvases, {}, &Overlay::sortingOrder);
    return canvases;
}

Widget* RunningWidget(const Object& object) {
    Widget* widget = object.Find<Widget>();
    return widget && widget->IsRunning() ? widget : nullptr;
}

// `view` is a copy: a mask narrows it for its own subtree and leaves its siblings alone. A view
// from x -50 to 60 under a mask from 0 to 100 becomes 0 to 60.
void CollectVisible(const Object& object, Rect view, std::vector<Widget*>& found) {
    if (!object.IsActive() || view.Empty()) return;
    if (Widget* widget = RunningWidget(object)) {
        // Opacity multiplies down the tree, so nothing below a widget at zero can show.
        if (widget->opacity <= 0) return;
        if (view.Overlaps(widget->ScreenBounds())) found.push_back(widget);
        if (widget->masks) view = view.Intersection(widget->ScreenBounds());
    }
    for (const Object* child : object.Children()) CollectVisible(*child, view, found);
}

// Children are asked before their parent, last child first, because they are drawn over it. A mask
// turns the point away before its children are asked, even those that reach beyond it.
Widget* HitTest(const Object& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    Widget* widget = RunningWidget(object);
    if (widget && widget->masks && !widget->ScreenBounds().Contains(point)) return nullptr;
    for (const Object* child : object.Children() | std::views::reverse) {
        if (Widget* hit = HitTest(*child, point)) return hit;
    }
    return widget && widget->blocksTouches && widget->Contains(point) ? widget : nullptr;
}

// The walk starts at the inner widget's own object, so a widget also holds itself.
bool Holds(const Widget& outer, const Widget& inner) {
    for (const Object* object = &inner.object; object; object = object->Parent()) {
        if (object == &outer.object) return true;
    }
    return false;
}

// Only masks above the widget cut it; its own `masks` flag limits what it holds, not itself.
Rect PartInView(const Widget& widget) {
    Rect part = widget.ScreenBounds().Intersection(WholeScreen());
    for (const Object* above = widget.object.Parent(); above; above = above->Parent()) {
        const Widget* mask = RunningWidget(*above);
        if (mask && mask->masks) part = part.Intersection(mask->ScreenBounds());
    }
    return part;
}

}  // namespace

std::vector<Widget*> VisibleWidgets() {
    std::vector<Widget*> found;
    for (const Overlay* canvas : Canvases()) CollectVisible(canvas->object, WholeScreen(), found);
    return found;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Widget* widget : VisibleWidgets()) {
        const auto* text = dynamic_cast<const Text*>(widget);
        if (text && text->color.a > 0 && !text->GetText().empty()) texts.push_back(WithoutTags(text->GetText()));
    }
    return texts;
}

std::vector<std::string> VisibleButtons() {
    std::vector<std::string> names;
    for (const Widget* widget : VisibleWidgets()) {
        if (dynamic_cast<const Button*>(widget)) names.push_back(widget->object.name);
    }
    return names;
}

std::vector<Widget*> FindVisible(std::string_view name) {
    std::vector<Widget*> found = VisibleWidgets();
    std::erase_if(found, [&](const Widget* widget) { return widget->object.name != name; });
    return found;
}

Vec2 ScreenCenter(const Widget& widget) { return PartInView(widget).Center(); }

Widget* WidgetAt(Vec2 point) {
    const std::vector<const Overlay*> canvases = Canvases();
    for (const Overlay* canvas : canvases | std::views::reverse) {
        if (Widget* hit = HitTest(canvas->object, point)) return hit;
    }
    return nullptr;
}

bool TouchReaches(const Widget& widget) {
    // A widget with no part in view has no point to touch, so this is settled before a centre is
    // taken.
    if (!widget.IsRunning() || PartInView(widget).Empty()) return false;
    const Widget* hit = WidgetAt(ScreenCenter(widget));
    // Both directions count: a hit on a label inside a button reaches the button, and a hit on the
    // button reaches its label.
    return hit && (Holds(widget, *hit) || Holds(*hit, widget));
}

}  // namespace ember
