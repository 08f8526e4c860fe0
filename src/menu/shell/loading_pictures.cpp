/*
 * Composes the loading pictures from a land and a few still figures. Each Paint function is a
 * template that fills the object it is given, and nothing is drawn up until the loading screen
 * runs it. Stage does the common work, and the title picture adds the logo over it.
 */
#include "menu/shell/loading_pictures.h"

#include "battle/field/land_view.h"
#include "core/screen/widgets.h"
#include "engine/anim/still.h"

namespace ember {
namespace {

constexpr float kGroundHeight = 150;
constexpr std::string_view kSwordsman = "heroes/yi/yi";

/// One figure, caught at a moment of an animation.
struct Actor {
    std::string_view rig;
    std::string_view animation;
    float time;
    Vec2 position;  ///< From the middle of the ground line.
    float scale;    ///< Negative faces left.
};

void Stage(Object& picture, std::string_view land, std::initializer_list<Actor> actors) {
    // A point on the ground line. The figures are its children, so their positions count from
    // there, and a figure later in the list lies in front of the earlier ones.
    Object& ground = AddWidget(picture, "ground", Place::Bottom({0, kGroundHeight}, {0, 0})).object;
    ground.Add<LandView>(land);
    for (const Actor& actor : actors) {
        Object& figure = ground.AddChild("actor", actor.position);
        // Just the width takes the sign: -1.7 becomes (-1.7, 1.7), which mirrors the figure
        // without turning it upside down.
        figure.SetLocalScale({actor.scale, std::abs(actor.scale)});
        // A figure above the ground line casts no shadow, like the one at height 120 in
        // PaintChase. Those at 0 or a little below it do.
        figure.Add<Still>(actor.rig, actor.animation, actor.time).shadow = actor.position.y <= 0;
    }
}

void PaintTitle(Object& picture) {
    Stage(picture, "dusk_pines", {{kSwordsman, "idle", 0, {-60, -6}, 2.1f}});
    Widget& logo = AddWidget(picture, "logo", Place::Top({0, -30}, {760, 150}));
    // The negative margins let the glow reach past the 760 by 150 logo on all sides, to 1080 by
    // 290.
    AddWash(logo, "glow", Place::Inset(-160, -70, -160, -70), "ui/frames#glow", theme::kInk.WithAlpha(0.55f));
    AddImage(logo, "name", Place::Fill(), "ui/logo#emberwake");
}

void PaintDuel(Object& picture) {
    Stage(picture, "foundry",
          {{"enemies/e18/e18", "idle", 0, {-480, 0}, 1.4f},
           {"enemies/e1/mb1", "attack", 0.42f, {290, -2}, -1.7f},
           {kSwordsman, "attack1", 0.14f, {-190, -10}, 1.9f}});
}

void PaintChase(Object& picture) {
    Stage(picture, "moonlit_marsh",
          {{"enemies/e18/e18_1", "skill1", 0.45f, {-430, 0}, 1.5f},
           {"enemies/e18/e18", "skill1", 0.68f, {-260, 120}, 1.7f},
           {kSwordsman, "run", 0.1f, {220, -10}, 2.1f}});
}

}  // namespace

std::span<const Template> LoadingPictures() {
    // Static, because the returned span merely points at the array and must stay valid after the
    // call. The title comes first, as the header promises.
    static const Template kPictures[] = {PaintTitle, PaintDuel, PaintChase};
    return kPictures;
}

}  // namespace ember
