/*
 * Draws a `Figure` without changing it: shadow, ribbons, then its slots in rig order. `DrawFigure`
 * merges the keyed look into the caller's style and decides whether the body can be drawn part by
 * part or must be faded as one. `SlotPainter` does the slots for one such drawing and holds only
 * references, so it must not outlive its arguments. `DrawGhost` takes a shorter way, with pictures
 * alone and bones supplied by the caller.
 */
#include "engine/anim/figure_painter.h"

#include "engine/anim/figure.h"
#include "engine/anim/ribbon_painter.h"
#include "engine/anim/rig.h"
#include "engine/anim/soft_strip.h"

namespace ember {
namespace {

/// The first lies toward the light; together they surround a figure.
constexpr Vec2 kRimOffsets[] = {{-1.2f, 1}, {1.2f, 1}, {1.2f, -1}, {-1.2f, -1}};
// A rim whose brightest component is below this counts as dark.
constexpr float kDarkRim = 0.2f;
constexpr Color kShadow = Color::Hex(0x07050f, 0.62f);
constexpr float kShadowFlatness = 0.18f;
constexpr float kShadowFadeHeight = 420;
constexpr float kGhostGlow = 0.2f;
constexpr float kSolidEnough = 0.95f, kGoneEnough = 0.05f;

// Channel value 0 means the skin's own picture, and n means entry n - 1 of the keyed ones, so 3
// picks index 2. The result may be null, for a slot with nothing to show, so callers check it.
const Picture* ShownPicture(const Figure& figure, int slot) {
    const Rig& rig = figure.GetRig();
    const auto keyed = static_cast<size_t>(figure.Channels()[rig.SlotAt(slot) + SlotChannel::Picture]);
    return keyed > 0 ? rig.keyedPictures[keyed - 1] : figure.GetSkin().pictures[slot];
}

void DrawShadow(Painter& painter, const Figure& figure, const Affine& placement, float ground, float alpha) {
    const Rig& rig = figure.GetRig();
    // The shadow shrinks and fades as the figure rises: 1 on the ground, 0.675 at half the fade
    // height and 0.35 at the full height.
    const float nearness = 1 - InverseLerp(0, kShadowFadeHeight, -ground) * 0.65f;
    const Vec2 center{rig.centerBone < 0 ? 0 : figure.Bones()[rig.centerBone].origin.x, ground - 2};
    const Vec2 radius = Vec2{1, kShadowFlatness} * (rig.shadow * nearness);
    const Color core = kShadow.Faded(alpha * nearness);

    constexpr int kRows = 12;
    SoftStrip disc(placement);
    // Walks half a circle, from one end of the disc to the other. Each row reaches above and below
    // the middle line by the sine, and the core fades by the same amount, so the ends melt away as
    // the sides do.
    for (int i = 0; i <= kRows; ++i) {
        const Vec2 edge = Direction(180.f * i / kRows);
        const Vec2 middle = center + Vec2{edge.x * radius.x, 0}, half{0, edge.y * radius.y};
        disc.Add(middle + half, middle, middle - half, core.WithAlpha(0), core.Faded(edge.y), core.WithAlpha(0));
    }
    disc.Draw(painter, {});
}

class SlotPainter {
public:
    SlotPainter(Painter& painter, const Figure& figure, const Affine& placement, const FigureStyle& style)
        : painter_(painter), figure_(figure), rig_(figure.GetRig()), placement_(placement), style_(style) {}

    void DrawAll() {
        uint32_t rimsDrawn = 0;
        for (int slot = 0; slot < std::ssize(rig_.slots); ++slot) {
            const int rim = rig_.slots[slot].rim;
            // One bit for each rim group, so group numbers need to stay within 1 to 31; 33 would
            // share the bit of 1. Rim 0 means no rim, and marking its bit does no harm to those
            // groups.
            const uint32_t bit = 1u << (rim & 31);
            // A group's rim is drawn whole when its first slot comes up. Drawn slot by slot, the
            // rim of a later part would lie over the earlier parts of the same body.
            if (rim > 0 && style_.detailed && !(rimsDrawn & bit)) DrawRim(rim);
            rimsDrawn |= bit;
            Draw(slot);
        }
    }

private:
    const float* Keyed(int slot) const { return &figure_.Channels()[rig_.SlotAt(slot)]; }
    Affine Frame(const Slot& slot) const { return BuiltFrame(rig_, figure_.Bones(), slot.bone) * slot.placement; }

    /// The same pictures again, nudged toward the light. A dark rim is there to part a pale body from a pale sky, so it
    /// goes all the way round.
    void DrawRim(int rim) {
        const Color color = figure_.GetSkin().colors[rig_.rimColor];
        const bool isDark = std::max({color.r, color.g, color.b}) < kDarkRim;
        for (const Vec2 offset : std::span(kRimOffsets, isDark ? std::size(kRimOffsets) : 1)) {
            // The nudge is made in the figure's space, so it scales and flips with the placement.
            // The tint's alpha is left out here because `DrawNudged` applies it.
            DrawNudged(rim, placement_ * Affine::From(offset), color * style_.tint.WithAlpha(1));
        }
    }

    void DrawNudged(int rim, const Affine& nudged, Color light) {
        for (int slot = 0; slot < std::ssize(rig_.slots); ++slot) {
            const Picture* picture = rig_.slots[slot].rim == rim ? ShownPicture(figure_, slot) : nullptr;
            if (!picture) continue;
            // A fading body would show its rim through itself, so the rim fades much sooner.
            const float alpha = std::pow(Clamp01(Keyed(slot)[SlotChannel::Alpha] * style_.tint.a), 4.f);
            if (alpha > 0) painter_.DrawPicture(*picture, nudged * Frame(rig_.slots[slot]), {light.Faded(alpha)});
        }
    }

    Paint PaintOf(int slot) const {
        const float* keyed = Keyed(slot);
        const Color own = figure_.GetSkin().colors[rig_.slots[slot].color];
        // The keyed colour is already multiplied by `Dye`, so it is simply added. Going halfway
        // from a red of 0.8 to one of 0.4, `Dye` is 0.5 and `Red` 0.2, which gives 0.4 + 0.2 =
        // 0.6.
        Color color = own * (1 - keyed[SlotChannel::Dye]) +
                      Color{keyed[SlotChannel::Red], keyed[SlotChannel::Green], keyed[SlotChannel::Blue]};
        color = Lerp(color * figure_.SlotTint(slot), style_.flash, style_.flash.a);
        // Alpha is set afresh, since the dye and the flash above have mixed into it. A flash
        // therefore never makes a faded slot more solid.
        color.a = own.a * Clamp01(keyed[SlotChannel::Alpha]) * figure_.SlotTint(slot).a;
        return {color * style_.tint, Clamp01(keyed[SlotChannel::Glow])};
    }

    void Draw(int index) {
        const Slot& slot = rig_.slots[index];
        const Paint paint = PaintOf(index);
        if (paint.tint.a <= 0) return;
        switch (slot.kind) {
            case SlotKind::Picture: return DrawPicture(index, paint);
            case SlotKind::Cloth: return figure_.GetCloth(slot.shape).Draw(painter_, placement_, paint, Floor());
            case SlotKind::Cord: return DrawCord(slot, paint);
        }
    }

    /// Only what stands on the ground, as its shadow tells, has a floor for its cloth to lie on.
    float Floor() const { return rig_.shadow > 0 ? style_.ground : -INFINITY; }

    void DrawPicture(int slot, const Paint& paint) {
        const Picture* picture = ShownPicture(figure_, slot);
        if (!picture) return;
        const Affine frame = placement_ * Frame(rig_.slots[slot]);
        // The ordinary paint goes down first, and the flash is then added over the same frame,
        // weakened by the slot's final alpha so that it fades with the picture.
        painter_.DrawPicture(*picture, frame, paint);
        // A tint can only darken, so a picture with colours of its own needs light added to flash.
        if (style_.flash.a > 0 && style_.detailed && figure_.GetSkin().colors[rig_.slots[slot].color] == kWhite) {
            painter_.DrawPicture(*picture, frame, {style_.flash.Faded(paint.tint.a), 1});
        }
    }

    // A straight band between two bones: from the slot's own origin to the point `at` on the
    // cord's bone. Both ends are in the figure's space, and the strip applies the placement.
    void DrawCord(const Slot& slot, const Paint& paint) {
        const CordShape& cord = rig_.cords[slot.shape];
        const Vec2 from = Frame(slot).origin;
        const Vec2 to = BuiltFrame(rig_, figure_.Bones(), cord.bone).Point(cord.at);
        const Vec2 half = Perpendicular(Normalized(to - from)) * (cord.width / 2);
        SoftStrip strip(placement_);
        for (const Vec2 end : {from, to}) strip.Add(end + half, end, end - half);
        strip.Draw(painter_, paint);
    }

    Painter& painter_;
    const Figure& figure_;
    const Rig& rig_;
    const Affine& placement_;
    const FigureStyle& style_;
};

}  // namespace

void DrawFigure(Painter& painter, const Figure& figure, const Affine& placement, const FigureStyle& style) {
    const Rig& rig = figure.GetRig();
    const float* look = &figure.Channels()[rig.LookAt()];
    FigureStyle keyed = style;
    keyed.tint.a *= Clamp01(look[LookChannel::Alpha]);
    // The stronger flash wins rather than the two adding up. Against a style flash of 0.3, a keyed
    // 0.5 gives white at 0.5, while a keyed 0.2 leaves the style's colour and strength alone.
    if (look[LookChannel::Flash] > style.flash.a) keyed.flash = kWhite.WithAlpha(Clamp01(look[LookChannel::Flash]));

    if (style.shadow && rig.shadow > 0) DrawShadow(painter, figure, placement, style.ground, keyed.tint.a);
    // Ribbons take the caller's tint, not the keyed alpha, and come before the early return, so
    // they remain when the look has faded the body to nothing.
    DrawRibbons(painter, figure, placement, style.tint);
    if (keyed.tint.a <= 0) return;
    // Faded part by part, as by itself or with a page, a body would show the limbs behind it; nearly solid or nearly
    // gone, too faintly to matter.
    const float alpha = keyed.tint.a, shown = alpha * painter.Alpha();
    if (shown > kSolidEnough || shown < kGoneEnough) return SlotPainter(painter, figure, placement, keyed).DrawAll();
    // The alpha is handed to `DrawAsOne` for the body as a whole; left in the tint as well, it
    // would be applied twice.
    keyed.tint.a = 1;
    painter.DrawAsOne(alpha, [&](Painter& body) { SlotPainter(body, figure, placement, keyed).DrawAll(); });
}

// Only the bones are from earlier: pictures and slot alphas are those the figure has now. The
// bones must come from the same rig, as its slots index into them.
void DrawGhost(Painter& painter, const Figure& figure, std::span<const Affine> bones, const Affine& placement,
               Color color) {
    const Rig& rig = figure.GetRig();
    for (int index = 0; index < std::ssize(rig.slots); ++index) {
        const Slot& slot = rig.slots[index];
        const Picture* picture = ShownPicture(figure, index);
        const float alpha = Clamp01(figure.Channels()[rig.SlotAt(index) + SlotChannel::Alpha]);
        if (!picture || alpha == 0) continue;
        painter.DrawPicture(*picture, placement * BuiltFrame(rig, bones, slot.bone) * slot.placement,
                            {color.Faded(alpha), kGhostGlow});
    }
}

}  // namespace ember
