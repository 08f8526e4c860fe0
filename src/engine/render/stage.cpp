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

void DrawOne(const Drawable& drawable, Painter& painter, const CoverageReport& report) {
    if (!report) return drawable.Draw(painter);
    const float before = painter.PixelsCovered();
    drawable.Draw(painter);
    report(drawable, painter.PixelsCovered() - before);
}

void DrawTree(const Object& object, Painter& painter, const CoverageReport& report) {
    if (!object.IsActive()) return;
    const Painter::Scope scope(painter);
    ForEachDrawable(object, [&](const Drawable& drawable) {
        if (drawable.IsRunning()) DrawOne(drawable, painter, report);
    });
    if (painter.FadedOut()) return;
    for (const Object* child : object.Children()) DrawTree(*child, painter, report);
}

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

        const Affine view = Camera::main ? Camera::main->View() : Affine::From({0, 0}, 0, Vec2(kPixelsPerUnit));
        for (const Drawable* drawable : drawables_) {
            const Painter::Scope scope(painter);
            painter.SetSpace(view, 1);
            DrawOne(*drawable, painter, report);
        }
        for (const Overlay* overlay : overlays_) DrawTree(overlay->object, painter, report);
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
