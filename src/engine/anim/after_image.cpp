#include "engine/anim/after_image.h"

#include "engine/anim/figure.h"
#include "engine/anim/figure_painter.h"
#include "engine/anim/rig.h"

namespace ember {
namespace {

constexpr float kInterval = 0.045f;
constexpr float kLife = 0.28f;
constexpr float kFreshAlpha = 0.45f;
/// In halves of the figure's width. Copies closer than this would hide behind one another and the figure itself, and
/// a big, slow figure would leave a smear that costs many times its own area to draw.
constexpr float kSpacing = 0.5f;

}  // namespace

void AfterImage::Step(const Figure& figure, const Affine& placement, bool leaving, float seconds) {
    for (Ghost& ghost : ghosts_) ghost.life = std::max(ghost.life - seconds, 0.f);
    untilNext_ = std::max(untilNext_ - seconds, 0.f);
    if (!leaving || untilNext_ > 0) return;
    const Ghost& newest = *std::ranges::max_element(ghosts_, {}, &Ghost::life);
    const float spacing = kSpacing * figure.GetRig().shadow * Length(placement.x);
    if (newest.life > 0 && Distance(newest.placement.origin, placement.origin) < spacing) return;

    untilNext_ = kInterval;
    Ghost& oldest = *std::ranges::min_element(ghosts_, {}, &Ghost::life);
    oldest.bones.assign(figure.Bones().begin(), figure.Bones().end());
    oldest.placement = placement;
    oldest.life = kLife;
}

void AfterImage::Clear() {
    for (Ghost& ghost : ghosts_) ghost.life = 0;
}

void AfterImage::Draw(Painter& painter, const Figure& figure, float alpha) const {
    const Color accent = figure.GetSkin().colors[figure.GetRig().accentColor];
    for (const Ghost& ghost : ghosts_) {
        if (ghost.life == 0) continue;
        DrawGhost(painter, figure, ghost.bones, ghost.placement,
                  accent.Faded(alpha * kFreshAlpha * ghost.life / kLife));
    }
}

}  // namespace ember
