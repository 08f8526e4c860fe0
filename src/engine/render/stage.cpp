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

/// A drawable that paints part of the screen opaque.
struct Cover {
    const Drawable* drawable;
    Rect area;
};

/// Adds the drawables of the tree that cover part of the screen, in the order they are drawn.
void FindCovers(const Object& object, std::vector<Cover>& covers) {
    if (!object.IsActive()) return;
    ForEachDrawable(object, [&](const Drawable& drawable) {
        if (!drawable.IsRunning()) return;
        if (const std::optional<Rect> area = drawable.CoveredArea()) covers.push_back({&drawable, *area});
    });
    for (const Object* child : object.Children()) FindCovers(*child, covers);
}

/// One frame's drawing, in which what is drawn before a cover is left out where that cover will paint.
struct Pass {
    Painter& painter;
    const CoverageReport& report;
    std::span<const Cover> covers;
    std::vector<Rect> areas;
    size_t nextCover = 0;

    Pass(Painter& painter, const CoverageReport& report, std::span<const Cover> covers)
        : painter(painter), report(report), covers(covers) {
        for (const Cover& cover : covers) areas.push_back(cover.area);
        painter.SetCovered(areas);
    }

    ~Pass() { painter.SetCovered({}); }

    void DrawOne(const Drawable& drawable) {
        // A cover is not hidden by itself, only by those in front of it.
        if (nextCover < covers.size() && &drawable == covers[nextCover].drawable) {
            painter.SetCovered(std::span(areas).subspan(++nextCover));
        }
        if (!report) return drawable.Draw(painter);
        const float before = painter.PixelsCovered();
        drawable.Draw(painter);
        report(drawable, painter.PixelsCovered() - before);
    }

    void DrawTree(const Object& object) {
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
        covers_.clear();
        for (const Overlay* overlay : overlays_) FindCovers(overlay->object, covers_);
        Pass pass(painter, report, covers_);

        const Affine view = Camera::main ? Camera::main->View() : Affine::From({0, 0}, 0, Vec2(kPixelsPerUnit));
        for (const Drawable* drawable : drawables_) {
            const Painter::Scope scope(painter);
            painter.SetSpace(view, 1);
            pass.DrawOne(*drawable);
        }
        for (const Overlay* overlay : overlays_) pass.DrawTree(overlay->object);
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
    std::vector<Cover> covers_;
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
