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
    float opacity = 1;
};

void Stage(Object& picture, std::string_view land, std::initializer_list<Actor> actors) {
    Object& ground = AddWidget(picture, "ground", Place::Bottom({0, kGroundHeight}, {0, 0})).object;
    ground.Add<LandView>(land);
    for (const Actor& actor : actors) {
        Object& figure = ground.AddChild("actor", actor.position);
        figure.SetLocalScale({actor.scale, std::abs(actor.scale)});
        auto& still = figure.Add<Still>(actor.rig, actor.animation, actor.time);
        still.color.a = actor.opacity;
        still.shadow = actor.position.y <= 0;
    }
}

void PaintTitle(Object& picture) {
    Stage(picture, "dusk_pines", {{kSwordsman, "idle", 0, {-60, -6}, 2.1f}});
    Widget& logo = AddWidget(picture, "logo", Place::Top({0, -30}, {760, 150}));
    AddWash(logo, "glow", Place::Inset(-160, -70, -160, -70), "ui/frames#glow", theme::kInk.WithAlpha(0.55f));
    AddImage(logo, "name", Place::Fill(), "ui/logo#emberwake");
}

void PaintDuel(Object& picture) { Stage(picture, "foundry", {{kSwordsman, "attack1", 0.14f, {-200, -6}, 2.3f}}); }

void PaintChase(Object& picture) { Stage(picture, "moonlit_marsh", {{kSwordsman, "run", 0.1f, {0, -6}, 2.3f}}); }

}  // namespace

std::span<const Template> LoadingPictures() {
    static const Template kPictures[] = {PaintTitle, PaintDuel, PaintChase};
    return kPictures;
}

}  // namespace ember
