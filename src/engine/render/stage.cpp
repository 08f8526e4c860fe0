#include "engine/render/stage.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/overlay.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

template <class Visit>
void ForEachDrawable(const Object& object, Visit visit) {
    for (const Component* component : object.Components()) {
        if (const auto* drawable = dynamic_cast<const Drawable*>(component)) visit(*drawable);
    }
}

/// The last drawable of the tree, in the order it is drawn, that covers part of the screen.
const Drawable* LastCoverer(const Object& object, const Drawable* found) {
    if (!object.IsActive()) return found;
    ForEachDrawable(object, [&](const Drawable& drawable) {
        if (drawable.IsRunning() && drawable.CoveredArea()) found = &drawable;
    });
    for (const Object* child : object.Children()) found = LastCoverer(*child, found);
    return found;
}

/// One frame's drawing. All that comes before the frontmost drawable that covers part of the screen is left out
/// where it covers.
struct Pass {
    Painter& painter;
    const CoverageReport& report;
    const Drawable* coverer;

    void DrawOne(const Drawable& drawable) const {
        if (&drawable == coverer) painter.SetCovered({});
        if (!report) return drawable.Draw(painter);
        const float before = painter.PixelsCovered();
        drawable.Draw(painter);
        report(drawable, painter.PixelsCovered() - before);
    }

    void DrawTree(const Object& object) const {
        if (!object.IsActive()) return;
        const Painter::Scope scope(painter);
        ForEachDrawable(object, [&](const Drawable& drawable) {
            if (drawable.IsRunning()) DrawOne(drawable);
        });
        if (painter.FadedOut()) return;
        for (const Object* child : object.Children()) DrawTree(*child);
    }
};

/// Finds and orders what is to be drawn. Its lists are kept from frame to frame only for their capacity.
class Stage : public System {
public:
    std::vector<std::string> prefixesToPreload;

    void Draw(const World& world, Painter& painter, const CoverageReport& report) {
        if (!prefixesToPreload.empty()) painter.Preload(AtlasesStartingWith(std::exchange(prefixesToPreload, {})));

        drawables_.clear();
        overlays_.clear();
        for (const Object* root : world.Roots()) Collect(*root);
        std::ranges::stable_sort(drawables_, {}, &Drawable::sortingOrder);
        std::ranges::stable_sort(overlays_, {}, &Overlay::sortingOrder);

        // The interface is drawn over the world, so only it can cover anything.
        const Drawable* coverer = nullptr;
        for (const Overlay* overlay : overlays_) coverer = LastCoverer(overlay->object, coverer);
        const Pass pass{painter, report, coverer};
        painter.SetCovered(coverer ? coverer->CoveredArea() : std::nullopt);

        const Affine view = Camera::main ? Camera::main->View() : Affine::From({0, 0}, 0, Vec2(kPixelsPerUnit));
        for (const Drawable* drawable : drawables_) {
            const Painter::Scope scope(painter);
            painter.SetSpace(view, 1);
            pass.DrawOne(*drawable);
        }
        for (const Overlay* overlay : overlays_) pass.DrawTree(overlay->object);
        painter.SetCovered({});
    }

private:
    void Collect(const Object& object) {
        if (!object.IsActive()) return;
        if (const Overlay* overlay = object.Find<Overlay>()) {
            if (overlay->IsRunning()) overlays_.push_back(overlay);
            return;
        }
        ForEachDrawable(object, [&](const Drawable& drawable) {
            if (drawable.IsRunning()) drawables_.push_back(&drawable);
        });
        for (const Object* child : object.Children()) Collect(*child);
    }

    std::vector<const Drawable*> drawables_;
    std::vector<const Overlay*> overlays_;
};

}  // namespace

void DrawWorld(Painter& painter) { DrawWorldReporting(painter, {}); }

void DrawWorldReporting(Painter& painter, const CoverageReport& report) {
    World::Current().Use<Stage>().Draw(World::Current(), painter, report);
}

void PreloadAtlases(std::vector<std::string> prefixes) {
    World::Current().Use<Stage>().prefixesToPreload = std::move(prefixes);
}

}  // namespace ember
