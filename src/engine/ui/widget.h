#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/place.h"

namespace ember {

/// The parent of a new widget, given as an object, one of its components or a handle to either.
struct Host {
    Host(Object& host) : object(host) {}
    Host(const Component& host) : object(host.object) {}
    template <class T>
    Host(const Ref<T>& host) : Host(*host) {}

    Object& object;
};

/// A rectangle of the interface (docs/interface.md), at most one to an object, which it keeps at its centre. A plain
/// widget draws nothing: it groups, fades, masks or blocks what it holds.
class Widget : public Drawable {
public:
    float opacity = 1;           ///< Fades this and everything in it; `color` tints this alone.
    bool masks = false;          ///< What it holds is neither drawn nor touched outside its rectangle.
    bool blocksTouches = false;  ///< Takes the touches that land on it, which hides them from what lies behind.
    bool interactable = true;    ///< When off, this and everything in it still blocks touches but ignores them.

    explicit Widget(const Place& place = Place::Fill());

    const Place& GetPlace() const { return place_; }
    void SetPlace(const Place& place);
    Vec2 AnchoredPosition() const { return place_.offset; }
    void SetAnchoredPosition(Vec2 offset);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    /// Becomes the last child of `parent` and takes the same place in it.
    void MoveInto(Host parent);

    /// In the object's own space.
    Rect Bounds() const { return Rect::Centered({0, 0}, size_); }
    /// The upright box around it, from the centre of the screen.
    Rect ScreenBounds() const;
    virtual bool Contains(Vec2 screenPoint) const { return Bounds().Contains(ToLocal(screenPoint)); }
    /// False when this or any widget above it is not `interactable`.
    bool Responds() const;
    /// Its own `opacity` times that of every widget above it.
    float ShownOpacity() const;

    void Show() { object.Show(); }
    void Hide() { object.Hide(); }
    void SetActive(bool active) { object.SetActive(active); }

    // These tweens run on the real clock, so that screens move during a pause. Each replaces the last of its kind.

    Tween FadeTo(float toOpacity, float seconds);
    Tween SlideTo(Vec2 anchoredPosition, float seconds);

    void Draw(Painter& painter) const final;
    void OnEnable() override;

    // What `UiInput` tells the widget that takes a touch. Points are from the centre of the screen.

    virtual void PointerDown(Vec2 /*point*/) {}
    /// Follows every `PointerDown`, wherever the finger is by then, and also when the touch is taken away.
    virtual void PointerUp() {}
    virtual void Click() {}
    /// A finger that is down, whatever it first touched, comes over this or leaves it.
    virtual void PointerEnter() {}
    virtual void PointerExit() {}

    /// A touch that sets off in `direction`, on this or inside it, goes to the nearest widget that wants the drag.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void Drag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void EndDrag() {}
    /// Notches of the mouse wheel, positive away from the player. False passes them to the widget above.
    virtual bool Wheel(float /*notches*/) { return false; }

protected:
    virtual void DrawSelf(Painter& /*painter*/) const {}
    Vec2 ToLocal(Vec2 screenPoint) const { return object.WorldTransform().Inverse().Point(screenPoint); }

private:
    friend class Layout;

    void Settle();
    static void SettleChildren(const Object& parent);

    Place place_;
    Vec2 size_{0, 0};
    bool isCell_ = false;
    Tween fade_, slide_;
};

/// A new child of `parent` that is a widget of type `T`, made from its place and `args`.
template <class T = Widget, class... Args>
T& AddWidget(Host parent, std::string name, const Place& place = Place::Fill(), Args&&... args) {
    return parent.object.AddChild(std::move(name)).Add<T>(place, std::forward<Args>(args)...);
}

}  // namespace ember
